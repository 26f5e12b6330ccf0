#pragma once
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "save/KeyTable.h"
#include "save/PartyRecord.h"

// A member's fields as the export names them, relative to the member: the one
// list of their keys, read by the bounds, the checks and the findings, the
// JSON both ways, the terminal program's keys and Quorvane PC's page and
// words, so that a field renamed or taken away fails the build, not a run. A
// front end that words the fields switches over MemberField, and so cannot
// miss one.
namespace save {

enum class MemberField : uint8_t {
    Species,
    Types,
    Nickname,
    OtName,
    OtId,
    Level,
    Experience,
    Hp,
    Status,
    Moves,
    Dvs,
    DvAttack,
    DvDefense,
    DvSpeed,
    DvSpecial,
    StatExp,
    StatExpHp,
    StatExpAttack,
    StatExpDefense,
    StatExpSpeed,
    StatExpSpecial,
    Stats,
    MaxHp,
    Attack,
    Defense,
    Speed,
    Special,
    CatchRate,
};

struct MemberFieldRow {
    MemberField field;
    std::string_view key;  // the export's, within the member
};

// In the export's order; a field within another follows it.
inline constexpr MemberFieldRow kMemberFields[] = {
    {MemberField::Species,        "species"},
    {MemberField::Types,          "types"},
    {MemberField::Nickname,       "nickname"},
    {MemberField::OtName,         "ot_name"},
    {MemberField::OtId,           "ot_id"},
    {MemberField::Level,          "level"},
    {MemberField::Experience,     "exp"},
    {MemberField::Hp,             "hp"},
    {MemberField::Status,         "status"},
    {MemberField::Moves,          "moves"},
    {MemberField::Dvs,            "dvs"},
    {MemberField::DvAttack,       "dvs.attack"},
    {MemberField::DvDefense,      "dvs.defense"},
    {MemberField::DvSpeed,        "dvs.speed"},
    {MemberField::DvSpecial,      "dvs.special"},
    {MemberField::StatExp,        "stat_exp"},
    {MemberField::StatExpHp,      "stat_exp.hp"},
    {MemberField::StatExpAttack,  "stat_exp.attack"},
    {MemberField::StatExpDefense, "stat_exp.defense"},
    {MemberField::StatExpSpeed,   "stat_exp.speed"},
    {MemberField::StatExpSpecial, "stat_exp.special"},
    {MemberField::Stats,          "stats"},
    {MemberField::MaxHp,          "stats.hp"},
    {MemberField::Attack,         "stats.attack"},
    {MemberField::Defense,        "stats.defense"},
    {MemberField::Speed,          "stats.speed"},
    {MemberField::Special,        "stats.special"},
    {MemberField::CatchRate,      "catch_rate"},
};

// The fields of each stat, in StatValues' order; the DVs are the four the
// game stores, the HP's derived from them.
inline constexpr MemberField kStatFields[kStatCount] = {MemberField::MaxHp, MemberField::Attack, MemberField::Defense,
                                                       MemberField::Speed, MemberField::Special};
inline constexpr MemberField kStatExpFields[kStatCount] = {MemberField::StatExpHp, MemberField::StatExpAttack,
                                                          MemberField::StatExpDefense, MemberField::StatExpSpeed,
                                                          MemberField::StatExpSpecial};
inline constexpr MemberField kDvFields[] = {MemberField::DvAttack, MemberField::DvDefense, MemberField::DvSpeed,
                                           MemberField::DvSpecial};

// The table lists the fields in the enum's order, so a field's row is found
// by its value: the export asks for every field of every member.
static_assert(RowsInEnumOrder(kMemberFields, &MemberFieldRow::field));

// "stats.attack".
constexpr std::string_view KeyOf(MemberField field) { return kMemberFields[size_t(field)].key; }

// The same key as a refusal, a finding or an overruled value holds it.
inline std::string FieldKey(MemberField field) { return std::string(KeyOf(field)); }

// The key's last part, the name within its object: "attack", "level".
constexpr std::string_view LeafOf(MemberField field) { return LeafOfKey(KeyOf(field)); }

// The field key names ("level", "dvs.attack"); none for a key the table
// holds not ("moves.2.pp" is a move slot's: MoveSlotFieldOf).
constexpr std::optional<MemberField> MemberFieldOf(std::string_view key) {
    return ValueOfKey(kMemberFields, &MemberFieldRow::field, &MemberFieldRow::key, key);
}

// The fields of one of the four move slots, "moves.N".
enum class MoveSlotField : uint8_t { Move, Pp, PpUps };

struct MoveSlotFieldRow {
    MoveSlotField field;
    std::string_view key;  // within the slot
};

inline constexpr MoveSlotFieldRow kMoveSlotFields[] = {
    {MoveSlotField::Move,  "move"},
    {MoveSlotField::Pp,    "pp"},
    {MoveSlotField::PpUps, "pp_ups"},
};

constexpr std::string_view KeyOf(MoveSlotField field) {
    for (const MoveSlotFieldRow& row : kMoveSlotFields)
        if (row.field == field) return row.key;
    return {};
}

// "moves.2" for the slot k (0-based), the key of its move.
inline std::string MoveSlotKey(size_t k) { return std::string(KeyOf(MemberField::Moves)) + "." + std::to_string(k + 1); }

// "moves.2.pp".
inline std::string MoveSlotKey(size_t k, MoveSlotField field) { return MoveSlotKey(k) + "." + std::string(KeyOf(field)); }

// A move slot and its field, as a key names them.
struct MoveSlotPart {
    size_t slot;  // 0-based
    MoveSlotField field;
};

// The move slot and field key names: "moves.2.pp", "moves.2.move" and
// "moves.2" (its move); none for any other key.
constexpr std::optional<MoveSlotPart> MoveSlotOf(std::string_view key) {
    const std::string_view moves = KeyOf(MemberField::Moves);
    if (!key.starts_with(moves) || key.size() < moves.size() + 2 || key[moves.size()] != '.') return std::nullopt;
    const char digit = key[moves.size() + 1];
    if (digit < '1' || digit > '4') return std::nullopt;
    const size_t slot = size_t(digit - '1');
    const std::string_view rest = key.substr(moves.size() + 2);
    if (rest.empty()) return MoveSlotPart{slot, MoveSlotField::Move};
    for (const MoveSlotFieldRow& row : kMoveSlotFields)
        if (rest.size() == row.key.size() + 1 && rest[0] == '.' && rest.substr(1) == row.key) return MoveSlotPart{slot, row.field};
    return std::nullopt;
}

// "types.1", "types.2": the first or second type byte (i 0 or 1).
inline std::string TypeKey(size_t i) { return std::string(KeyOf(MemberField::Types)) + "." + std::to_string(i + 1); }

}  // namespace save
