/*
 * Converts a member (its party record plus nickname and OT name) to its JSON form and reads a
 * patch of that form back onto a member. WriteMemberJson walks the record in a fixed key order
 * through a JsonWriter, naming species, types and moves in the document's language and writing any
 * code without a name as 0xNN. MemberJson runs that walk into a tree. ReadMemberPatch goes the
 * other way: it starts from the member as it was and overwrites only the keys the patch holds,
 * each read through the ValueReader, marking in GivenFields what was given so the document's rules
 * can tell a given value from a kept one. Stats are written only for the party; elsewhere they are
 * taken only beside a species and then dropped.
 */
#include "json/MemberJson.h"

#include <array>

#include "game/GameCounts.h"
#include "game/SpeciesIndex.h"
#include "json/JsonTreeWriter.h"
#include "save/MemberBounds.h"
#include "save/MemberFields.h"
#include "save/NameLookup.h"
#include "save/NameText.h"
#include "save/SaveLayout.h"

namespace savejson {

namespace {

using save::MemberField;
using save::MemberPlace;
using save::MoveSlotField;

std::string Leaf(MemberField field) { return std::string(save::LeafOf(field)); }
std::string Leaf(MoveSlotField field) { return std::string(save::KeyOf(field)); }

// The names within their object of fields, as the object holds them.
template <size_t N>
std::vector<std::string> LeavesOf(const MemberField (&fields)[N]) {
    std::vector<std::string> leaves;
    for (const MemberField field : fields) leaves.push_back(Leaf(field));
    return leaves;
}

// The member's own keys: those of the table with no object above them.
std::vector<std::string> MemberKeys() {
    std::vector<std::string> keys;
    // A key with a dot names a field inside one of the member's objects, so only the dotless ones
    // are checked at the member's own level by OnlyKnownKeys in ReadMemberPatch.
    for (const save::MemberFieldRow& row : save::kMemberFields)
        if (row.key.find('.') == std::string_view::npos) keys.push_back(std::string(row.key));
    return keys;
}

// The keys a move slot given as an object may hold, checked in ReadMoveSlot.
std::vector<std::string> MoveSlotKeys() {
    std::vector<std::string> keys;
    for (const save::MoveSlotFieldRow& row : save::kMoveSlotFields) keys.push_back(std::string(row.key));
    return keys;
}

// A bound of least 0 and most 15 gives "0 to 15", the form a refusal shows as what is allowed.
std::string RangeText(const save::MemberBound& bound) {
    return std::to_string(bound.least) + " to " + std::to_string(bound.most);
}

const std::string kLevels = RangeText(save::BoundOf(MemberField::Level));
// DvAttack's bound stands for all four DVs: ReadDvs passes this one text as the range of each.
const std::string kDvRange = RangeText(save::BoundOf(MemberField::DvAttack));
const char* const kStatusAllowed = "a list of SLP1 to SLP7, PSN, BRN, FRZ, PAR, or a bit as 0xNN";

// A member's keys, wherever it lies: a box or the Day Care keeps no stats,
// but takes a member copied from the party with them (see ReadMemberPatch).
const std::vector<std::string> kMemberKeys = MemberKeys();
const char* const kTypesAllowed = "a list of one or two types of the games (one stands for both), or a byte as 0xNN";

// The sleep count is held in the kSleepTurns bits as a plain number, so it is written as SLPn with
// that number; an empty array means a status of 0.
void WriteStatus(JsonWriter& out, uint8_t status) {
    out.BeginArray();
    if (status & save::kSleepTurns) out.Text("SLP" + std::to_string(status & save::kSleepTurns));
    for (const save::StatusCondition& s : save::kStatusConditions)
        if (status & s.bit) out.Text(s.name);
    // Bit 0x80 has no name in kStatusConditions, so it is written as byte text, which StatusOf
    // reads back through ByteOfText.
    if (status & 0x80) out.Text(ByteText(0x80));
    out.End();
}

// Entries combine by OR, so a name given twice changes nothing; "SLP" with a digit 1 to 7 puts
// that digit into the low bits, and anything else must be a condition's name or 0xNN, else it is
// refused.
uint8_t StatusOf(const Json& list, const std::string& key, const ValueReader& reader) {
    if (!list.is_array()) throw BadValue{key, Shown(list), kStatusAllowed};
    uint8_t status = 0;
    for (const Json& entry : list) {
        const std::string name = reader.Text(entry, key, kStatusAllowed);
        if (name.size() == 4 && name.substr(0, 3) == "SLP" && name[3] >= '1' && name[3] <= '7') {
            status |= uint8_t(name[3] - '0');
            continue;
        }
        const auto known = std::find_if(std::begin(save::kStatusConditions), std::end(save::kStatusConditions),
                                        [&](const save::StatusCondition& s) { return name == s.name; });
        if (known != std::end(save::kStatusConditions)) status |= known->bit;
        else if (const auto byte = ByteOfText(name)) status |= *byte;
        else throw BadValue{key, name, kStatusAllowed};
    }
    return status;
}

std::string SpeciesText(uint8_t species, game::Language language) {
    // Falling back to 0xNN lets a species byte with no name survive an export and a read, since
    // SpeciesOf takes 0xNN as the byte itself.
    return save::SpeciesName(species, language).value_or(ByteText(species));
}

void WriteMove(JsonWriter& out, uint8_t move, game::Language language) {
    // Move 0 is an empty slot and is written null; MoveOf reads null back as 0.
    if (move == 0) return out.Null();
    out.Text(save::MoveName(move, language).value_or(ByteText(move)));
}

uint8_t MoveOf(const Json& value, const std::string& key, const ValueReader& reader, game::Language language) {
    if (value.is_null()) return 0;
    const std::string name = reader.Text(value, key, "a move of the games, or null for none");
    // "", "none" and null all read as an empty slot; 0xNN is taken as the byte before any name
    // lookup, so a byte with no name still reads back.
    if (name.empty() || name == "none") return 0;
    if (const auto byte = ByteOfText(name)) return *byte;
    const save::NameMatch match = save::FindMove(name, language);
    if (!match.code) throw BadValue{key, name, "a move of the games, or null for none" + NearestText(match.nearest)};
    return *match.code;
}

std::string TypeText(uint8_t type, game::Language language) {
    return save::TypeName(type, language).value_or(ByteText(type));
}

// As for moves: 0xNN is the byte as is, a name is looked up, and an unknown name is refused with
// the nearest name when one is near.
uint8_t TypeOf(const Json& value, const std::string& key, const ValueReader& reader, game::Language language) {
    const std::string name = reader.Text(value, key, kTypesAllowed);
    if (const auto byte = ByteOfText(name)) return *byte;
    const save::NameMatch match = save::FindType(name, language);
    if (!match.code) throw BadValue{key, name, "a type of the games" + NearestText(match.nearest)};
    return *match.code;
}

// The two type bytes: a single type given stands for both, as the game
// keeps a single-typed species.
void ReadTypes(const Json& types, const std::string& key, save::PartyRecord& r, const ValueReader& reader,
               game::Language language) {
    // A single value is wrapped into a one-entry list, so "FIRE" and ["FIRE"] read alike and set
    // type2 equal to type1; an empty list or three entries are refused.
    const Json list = types.is_array() ? types : Json::array({types});
    if (list.empty() || list.size() > 2) throw BadValue{key, Shown(types), kTypesAllowed};
    r.type1 = TypeOf(list[0], Child(key, "1"), reader, language);
    r.type2 = list.size() == 2 ? TypeOf(list[1], Child(key, "2"), reader, language) : r.type1;
}

// A number given for a species is its Pokedex number, as players count
// species (25 is PIKACHU), typed or in a document; the byte the save stores
// is given as the export writes it, 0xNN.
std::optional<int64_t> DexNumberOf(const Json& value) {
    // A whole number, or text of one to three digits ("025" is 25), is a Pokedex number; "0x19" or
    // a name is not digits and falls through to SpeciesOf's text reading, as does "1000" for its
    // length.
    if (value.is_number_integer()) return value.get<int64_t>();
    if (!value.is_string()) return std::nullopt;
    const std::string text = value.get<std::string>();
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stoll(text);
}

uint8_t SpeciesOf(const Json& value, const std::string& key, const ValueReader& reader, game::Language language) {
    if (const std::optional<int64_t> dex = DexNumberOf(value)) {
        // A dex number of 0, a negative one, or one past kSpeciesCount is refused; a valid one
        // indexes kInternalOfDex by the number itself to get the byte the save stores.
        if (*dex < 1 || *dex > game::kSpeciesCount)
            throw BadValue{key, Shown(value),
                           "a species of the games: its name, or its Pokedex number 1 to " +
                               std::to_string(game::kSpeciesCount)};
        return game::kInternalOfDex[size_t(*dex)];
    }
    const std::string name = reader.Text(value, key, "a species of the games: its name, or its Pokedex number");
    if (const auto byte = ByteOfText(name)) return *byte;
    const save::NameMatch match = save::FindSpecies(name, language);
    if (!match.code) throw BadValue{key, name, "a species of the games" + NearestText(match.nearest)};
    return *match.code;
}

// One move slot: its move and PP.
void ReadMoveSlot(const Json& entry, size_t k, const std::string& key, save::PartyRecord& r, save::GivenFields& given,
                  ValueReader& reader, game::Language language) {
    // A slot given as a bare value (a name, 0xNN or null) sets only its move, leaving the PP byte
    // as it was.
    if (!entry.is_object()) {
        r.moves[k] = MoveOf(entry, key, reader, language);
        given.moves[k] = true;
        return;
    }
    OnlyKnownKeys(entry, key, MoveSlotKeys());
    const auto has = [&](MoveSlotField field) { return entry.contains(Leaf(field)); };
    const auto value = [&](MoveSlotField field) -> const Json& { return entry[Leaf(field)]; };
    const auto at = [&](MoveSlotField field) { return Child(key, Leaf(field)); };
    if (has(MoveSlotField::Move))
        r.moves[k] = MoveOf(value(MoveSlotField::Move), at(MoveSlotField::Move), reader, language), given.moves[k] = true;
    // PP Ups given alone leave the PP left to the document's rule (save/EditFollowUp.h).
    if (has(MoveSlotField::PpUps)) {
        // PP left and PP Ups share one byte; the Ups are put in first beside the PP left already
        // there, and PP left is then read against the Ups now in the byte, so both given in one
        // object are kept whatever their key order.
        const auto ups = uint8_t(reader.Number(value(MoveSlotField::PpUps), at(MoveSlotField::PpUps), save::kMostPpUps));
        r.pp[k] = save::PpByte(save::PpLeft(r.pp[k]), ups), given.ppUps[k] = true;
    }
    if (has(MoveSlotField::Pp)) {
        const auto left = uint8_t(reader.Number(value(MoveSlotField::Pp), at(MoveSlotField::Pp), save::kMostPpLeft));
        r.pp[k] = save::PpByte(left, save::PpUps(r.pp[k])), given.ppLeft[k] = true;
    }
}

void ReadMoves(const Json& moves, const std::string& key, save::PartyRecord& r, save::GivenFields& given, ValueReader& reader,
               game::Language language) {
    if (moves.is_array()) {
        // The list form replaces all four slots: a list of two clears slots 3 and 4 to move 0 with
        // PP 0, marked as given so the document takes them as set.
        if (moves.size() > 4) throw BadValue{key, std::to_string(moves.size()) + " moves", "at most 4 moves"};
        for (size_t k = 0; k < 4; ++k) {
            if (k < moves.size()) ReadMoveSlot(moves[k], k, Child(key, std::to_string(k + 1)), r, given, reader, language);
            else r.moves[k] = 0, r.pp[k] = 0, given.moves[k] = given.ppLeft[k] = given.ppUps[k] = true;
        }
        return;
    }
    // The only keys allowed are "1" to "4", so slot[0] - '1' is 0 to 3; slots not named are left
    // as they were.
    OnlyKnownKeys(moves, key, {"1", "2", "3", "4"});
    for (const auto& [slot, entry] : moves.items())
        ReadMoveSlot(entry, size_t(slot[0] - '1'), Child(key, slot), r, given, reader, language);
}

// The five stats' or four DVs' values: an object of those given, or (when
// oneForAll) a number for all of them.
template <typename Put>
void ReadEach(const Json& value, const std::string& key, const std::vector<std::string>& names, bool oneForAll,
              const std::string& most, Put put) {
    // With oneForAll, one number is put into every name, each through put's own reading and range,
    // so dvs: 15 sets all four DVs to 15.
    if (oneForAll && value.is_number()) {
        for (size_t s = 0; s < names.size(); ++s) put(s, value, Child(key, names[s]));
        return;
    }
    if (oneForAll && !value.is_object()) {
        std::string list;
        // Joins the names for the refusal: for a, b, c it gives "a, b and c", the separator before
        // the last being " and ".
        for (size_t s = 0; s < names.size(); ++s) list += (s == 0 ? "" : s + 1 == names.size() ? " and " : ", ") + names[s];
        throw BadValue{key, Shown(value), most + " for all of them, or an object of " + list};
    }
    // Without oneForAll only an object is taken: OnlyKnownKeys refuses anything else, and names
    // absent from the object are left unchanged.
    OnlyKnownKeys(value, key, names);
    for (size_t s = 0; s < names.size(); ++s)
        if (value.contains(names[s])) put(s, value[names[s]], Child(key, names[s]));
}

void ReadDvs(const Json& value, const std::string& key, save::PartyRecord& r, ValueReader& reader) {
    // put maps index s into this array, so its order must match the order of kDvFields that
    // LeavesOf gives the names in.
    uint8_t* dvs[4] = {&r.dvs.attack, &r.dvs.defense, &r.dvs.speed, &r.dvs.special};
    ReadEach(value, key, LeavesOf(save::kDvFields), true, kDvRange,
             [&](size_t s, const Json& v, const std::string& k) { *dvs[s] = uint8_t(reader.Number(v, k, kMostByte, kDvRange)); });
}

void ReadStatExp(const Json& value, const std::string& key, save::PartyRecord& r, ValueReader& reader) {
    ReadEach(value, key, LeavesOf(save::kStatExpFields), true, "0 to 65535",
             [&](size_t s, const Json& v, const std::string& k) { r.statExp[s] = uint16_t(reader.Number(v, k, kMostWord)); });
}

// The stats patch gives, at key: a party member's, each one given; a member
// given with its species to a box or the Day Care (a party member copied
// there) drops them, as the game's PC does; stats given alone there would be
// a change the save cannot hold.
void ReadStats(const Json& patch, const std::string& key, MemberPlace place, MemberPatch& read, ValueReader& reader) {
    // Outside the party, stats are taken only beside a species (a member copied from the party);
    // they are then dropped unread, and statsDropped lets ApplyMember report that they were not
    // kept.
    if (place != MemberPlace::Party) {
        if (!patch.contains(Leaf(MemberField::Species)))
            throw BadValue{key, Shown(patch[Leaf(MemberField::Stats)]),
                           "stats only in the party (a box or the Day Care keeps none: the game computes them as the member joins the party)"};
        read.statsDropped = true;
        return;
    }
    // Starts from StatsOf the record as read so far, so a stat not given keeps that value, and
    // SetStats then writes all five back.
    save::StatValues stats = save::StatsOf(read.member.record);
    ReadEach(patch[Leaf(MemberField::Stats)], key, LeavesOf(save::kStatFields), false, "", [&](size_t s, const Json& v, const std::string& k) {
        stats[s] = uint16_t(reader.Number(v, k, kMostWord));
        read.given.stats[s] = true;
    });
    save::SetStats(read.member.record, stats);
}

}  // namespace

// Types are always written as two entries, the same type twice for a single-typed species, which
// ReadTypes takes back; moves are always four objects, empty ones with a null move.
void WriteMemberJson(JsonWriter& out, const save::Member& m, MemberPlace place, game::Language language) {
    const save::PartyRecord& r = m.record;
    const game::CharacterSet letters = game::CharacterSetOf(language);
    out.BeginObject();
    out.Field(save::LeafOf(MemberField::Species), SpeciesText(r.species, language));
    out.Key(save::LeafOf(MemberField::Types));
    out.BeginArray();
    out.Text(TypeText(r.type1, language));
    out.Text(TypeText(r.type2, language));
    out.End();
    out.Field(save::LeafOf(MemberField::Nickname), save::NameText(m.nickname, letters));
    out.Field(save::LeafOf(MemberField::OtName), save::NameText(m.otName, letters));
    out.Field(save::LeafOf(MemberField::OtId), r.otId);
    // LevelIn picks the level for the place; ReadMemberPatch writes the level back through the
    // same function, so a level reads back where it was written.
    out.Field(save::LeafOf(MemberField::Level), LevelIn(r, place));
    out.Field(save::LeafOf(MemberField::Experience), r.experience);
    out.Field(save::LeafOf(MemberField::Hp), r.currentHp);
    out.Key(save::LeafOf(MemberField::Status));
    WriteStatus(out, r.status);
    out.Key(save::LeafOf(MemberField::Moves));
    out.BeginArray();
    for (size_t k = 0; k < 4; ++k) {
        out.BeginObject();
        out.Key(save::KeyOf(MoveSlotField::Move));
        WriteMove(out, r.moves[k], language);
        out.Field(save::KeyOf(MoveSlotField::Pp), save::PpLeft(r.pp[k]));
        out.Field(save::KeyOf(MoveSlotField::PpUps), save::PpUps(r.pp[k]));
        out.End();
    }
    out.End();
    out.Key(save::LeafOf(MemberField::Dvs));
    out.BeginObject();
    const uint8_t dvs[] = {r.dvs.attack, r.dvs.defense, r.dvs.speed, r.dvs.special};
    for (size_t d = 0; d < std::size(dvs); ++d) out.Field(save::LeafOf(save::kDvFields[d]), dvs[d]);
    out.End();
    out.Key(save::LeafOf(MemberField::StatExp));
    out.BeginObject();
    for (size_t s = 0; s < save::kStatCount; ++s) out.Field(save::LeafOf(save::kStatExpFields[s]), r.statExp[s]);
    out.End();
    // Only a party member has stats written, matching ReadStats, which keeps stats only in the
    // party.
    if (place == MemberPlace::Party) {
        const save::StatValues stats = save::StatsOf(r);
        out.Key(save::LeafOf(MemberField::Stats));
        out.BeginObject();
        for (size_t s = 0; s < save::kStatCount; ++s) out.Field(save::LeafOf(save::kStatFields[s]), stats[s]);
        out.End();
    }
    out.Field(save::LeafOf(MemberField::CatchRate), r.catchRate);
    out.End();
}

Json MemberJson(const save::Member& m, MemberPlace place, game::Language language) {
    // The same walk as the text writer's, collected into a tree.
    JsonTreeWriter tree;
    WriteMemberJson(tree, m, place, language);
    return tree.Take();
}

MemberPatch ReadMemberPatch(const Json& patch, const save::Member& before, MemberPlace place,
                            const save::SaveLayout& layout, const std::string& key, ValueReader& reader,
                            const NameReading& names) {
    // Unknown keys are refused before any field is read, so a refused patch changes no part of the
    // member.
    OnlyKnownKeys(patch, key, kMemberKeys);
    // The result begins as a copy of before, with every given flag clear but byDocument set and
    // statsDropped false; each key read below sets its own field and flag.
    MemberPatch read{before, {.byDocument = true}, false};
    save::Member& m = read.member;
    save::GivenFields& given = read.given;
    save::PartyRecord& r = m.record;
    using F = MemberField;
    const auto has = [&](MemberField field) { return patch.contains(Leaf(field)); };
    const auto value = [&](MemberField field) -> const Json& { return patch[Leaf(field)]; };
    const auto at = [&](MemberField field) { return Child(key, Leaf(field)); };
    if (has(F::Species)) r.species = SpeciesOf(value(F::Species), at(F::Species), reader, names.names), given.species = true;
    if (has(F::Types)) ReadTypes(value(F::Types), at(F::Types), r, reader, names.names), given.types = true;
    for (auto [field, slot] : {std::pair(F::Nickname, &m.nickname), std::pair(F::OtName, &m.otName)})
        if (has(field)) PutName(reader.Text(value(field), at(field), "text"), layout.NameLength(), at(field), *slot, names);
    if (has(F::OtId)) r.otId = uint16_t(reader.Number(value(F::OtId), at(F::OtId), kMostWord));
    if (has(F::Level)) {
        // LevelIn gives a reference, so the level goes straight to the place's own level byte; the
        // reader bounds it by a byte, and kLevels is only the range a refusal shows.
        LevelIn(r, place) = uint8_t(reader.Number(value(F::Level), at(F::Level), kMostByte, kLevels));
        given.level = true;
    }
    if (has(F::Experience))
        r.experience = reader.Number(value(F::Experience), at(F::Experience), save::kMostExperienceStored), given.experience = true;
    if (has(F::Hp)) r.currentHp = uint16_t(reader.Number(value(F::Hp), at(F::Hp), kMostWord)), given.hp = true;
    if (has(F::Status)) r.status = StatusOf(value(F::Status), at(F::Status), reader);
    if (has(F::Moves)) ReadMoves(value(F::Moves), at(F::Moves), r, given, reader, names.names);
    if (has(F::Dvs)) ReadDvs(value(F::Dvs), at(F::Dvs), r, reader), given.dvs = true;
    if (has(F::StatExp)) ReadStatExp(value(F::StatExp), at(F::StatExp), r, reader), given.statExp = true;
    // Stats come after species, level, DVs and stat exp, so StatsOf in ReadStats starts from a
    // record that already has them; the whole patch is passed because ReadStats must see whether a
    // species was given.
    if (has(F::Stats)) ReadStats(patch, at(F::Stats), place, read, reader);
    if (has(F::CatchRate)) r.catchRate = uint8_t(reader.Number(value(F::CatchRate), at(F::CatchRate), kMostByte));
    return read;
}

}  // namespace savejson
