/*
 * Checks an edited member field by field against what the game produces. Checker compares each
 * field with its value before the edit, so only changed fields can be refused. Checker keeps the
 * first refusal it is given. CheckMember stops early only for a changed species byte that names no
 * species; otherwise every check runs. FormulaStats and MostHp supply the HP bound: a party
 * member's stored max HP, or the stat formula at the level the place keeps.
 */
#include "save/MemberRules.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "game/SpeciesIndex.h"
#include "game/SpeciesTable.h"
#include "game/TypeNames.h"
#include "save/ExperienceCurve.h"
#include "save/MemberFields.h"
#include "save/MoveSlots.h"
#include "save/NameLookup.h"
#include "save/NameSlotBytes.h"
#include "save/NameText.h"
#include "save/StatFormula.h"

namespace save {

namespace {

class Checker {
public:
    Checker(const Member& m, const Member* before) : m_(m), before_(before) {}

    // With no before, every field counts as changed, so a member with no earlier state is checked
    // whole.
    template <typename Get>
    bool Changed(Get get) const { return !before_ || get(*before_) != get(m_); }

    // Refuses the bound's value unless it lies within it, when it changed.
    bool Within(const MemberBound& b) {
        // An unchanged value passes even when it lies out of bounds, so an odd value the save held
        // can stay.
        if (!Changed([&](const Member& x) { return b.value(x.record); })) return true;
        const uint32_t value = b.value(m_.record);
        if (value >= b.least && value <= b.most) return true;
        Refuse({FieldKey(b.field), std::to_string(value), b.least, b.most, Reason::OutOfRange});
        return false;
    }

    void Refuse(Refusal refusal) {
        // Later refusals are dropped, so the order of checks in CheckMember decides which field
        // the verdict names.
        if (!verdict_) verdict_ = std::move(refusal);
    }
    EditVerdict Verdict() const { return verdict_; }

private:
    const Member& m_;
    const Member* before_;
    EditVerdict verdict_;
};

// A move known twice that the edit makes, not one the save held already:
// the game teaches no move a member knows. The last slot the edit gave the
// move names the refusal (there is one, as the member knows it more often
// than before), beside another slot that knows it: the first that knew it
// before, else the first.
EditVerdict MoveRepeated(const PartyRecord& r, const PartyRecord* before,
                         const std::function<game::Language()>& language) {
    for (const RepeatedMove& twice : MovesKnownTwice(r.moves)) {
        const uint8_t move = r.moves[twice.again];
        auto times = [move](const std::array<uint8_t, 4>& moves) { return std::count(moves.begin(), moves.end(), move); };
        // A repeat known at least as often before as now was in the save already and is let stand.
        if (before && times(before->moves) >= times(r.moves)) continue;
        auto knew = [&](size_t k) { return before && before->moves[k] == move; };
        size_t given = twice.again;
        // The given slot is the last one holding the move that did not hold it before. With before
        // {A,B,0,0} and now {A,B,A,0}, the pair is (0,2) and slot 2 is the given slot.
        for (size_t k = 0; k < r.moves.size(); ++k)
            if (r.moves[k] == move && !knew(k)) given = k;
        std::optional<size_t> known;
        for (size_t k = 0; k < r.moves.size(); ++k)
            if (r.moves[k] == move && k != given && (!known || (knew(k) && !knew(*known)))) known = k;
        return Refusal{MoveSlotKey(given), MoveName(move, language()).value_or(std::to_string(move)),
                       uint32_t(*known + 1), 0, Reason::MoveKnownAlready};
    }
    return std::nullopt;
}

}  // namespace

std::optional<StatValues> FormulaStats(const Member& m, MemberPlace place) {
    const PartyRecord& r = m.record;
    const uint8_t dex = game::kDexOfInternal[r.species];
    const uint8_t level = LevelIn(r, place);
    // A byte with no species, or a level of 0 or above kMostLevel, gives no stats instead of a
    // formula result.
    if (dex == 0 || level < 1 || level > kMostLevel) return std::nullopt;
    return StatsByFormula(dex, r.dvs, r.statExp, level);
}

std::optional<uint16_t> MostHp(const Member& m, MemberPlace place) {
    if (place == MemberPlace::Party) return m.record.maxHp;
    if (const std::optional<StatValues> stats = FormulaStats(m, place)) return (*stats)[kHp];
    return std::nullopt;
}

EditVerdict CheckMember(const Member& m, const Member* before, MemberPlace place, const SaveLayout& layout,
                        const std::function<game::Language()>& language) {
    Checker c(m, before);
    const PartyRecord& r = m.record;
    const uint8_t dex = game::kDexOfInternal[r.species];
    auto species = [](const Member& x) { return x.record.species; };
    // Every later bound depends on a species, so this refusal stands alone.
    if (c.Changed(species) && dex == 0) {
        c.Refuse({FieldKey(MemberField::Species), std::to_string(r.species), 0, 0, Reason::NoSuchSpecies});
        return c.Verdict();
    }
    if (dex != 0) {
        const uint32_t most = MostExperience(game::kSpecies[dex - 1].growth);
        // Another species moves the bound, so the experience is held to it anew.
        if ((c.Changed(species) || c.Changed([](const Member& x) { return x.record.experience; })) && r.experience > most)
            c.Refuse({FieldKey(MemberField::Experience), std::to_string(r.experience), 0, most, Reason::OutOfRange});
    }
    for (const MemberBound& b : kMemberBounds)
        if (b.AppliesTo(place)) c.Within(b);
    // What bounds the HP moves with the level, the stats, DVs and species.
    auto hp = [place](const Member& x) { return std::pair(x.record.currentHp, MostHp(x, place)); };
    // Comparing the pair re-checks unchanged HP when the bound moves. Current HP 40 left as it was
    // is refused once a level drop lowers the most to 35. With no bound, as for a box member of no
    // species, HP goes unchecked.
    if (const auto most = MostHp(m, place); most && c.Changed(hp) && r.currentHp > *most)
        c.Refuse({FieldKey(MemberField::Hp), std::to_string(r.currentHp), 0, *most, Reason::OutOfRange});
    // Both type codes are checked whenever either changes.
    if (c.Changed([](const Member& x) { return std::pair(x.record.type1, x.record.type2); }))
        for (const auto& [i, code] : {std::pair(size_t(0), r.type1), std::pair(size_t(1), r.type2)})
            if (!game::IsType(code)) c.Refuse({TypeKey(i), std::to_string(code), 0, 0, Reason::NoSuchType});
    if (c.Changed([](const Member& x) { return x.record.status; }) && !IsOneCondition(r.status))
        c.Refuse({FieldKey(MemberField::Status), std::to_string(r.status), 0, 0, Reason::StatusCondition});
    for (size_t k = 0; k < r.moves.size(); ++k) {
        auto move = [k](const Member& x) { return x.record.moves[k]; };
        auto movePp = [k](const Member& x) { return std::pair(x.record.moves[k], x.record.pp[k]); };
        // A move code past kLastMove ends the move loop here, so no later slot is checked.
        if (c.Changed(move) && r.moves[k] > kLastMove) {
            c.Refuse({MoveSlotKey(k), std::to_string(r.moves[k]), 0, kLastMove, Reason::NoSuchMove});
            break;
        }
        // An unchanged out-of-range move is skipped, as it has no PP to compare against.
        if (!c.Changed(movePp) || r.moves[k] > kLastMove) continue;
        if (r.moves[k] == 0 && r.pp[k] != 0)
            c.Refuse({MoveSlotKey(k, MoveSlotField::Pp), std::to_string(r.pp[k]), 0, 0, Reason::PpOfEmptySlot});
        // Both the PP left and the PP Ups come from the one PP byte, so the bound grows with the
        // Ups the byte counts.
        const uint8_t left = PpLeft(r.pp[k]), most = MostPpLeft(r.moves[k], r.pp[k]);
        if (r.moves[k] != 0 && left > most)
            c.Refuse({MoveSlotKey(k, MoveSlotField::Pp), std::to_string(left), 0, most, Reason::OutOfRange});
    }
    // Packing and repeats are judged only when the move array changed, so a save's odd order or
    // repeat can stay.
    if (c.Changed([](const Member& x) { return x.record.moves; })) {
        if (!MovesPacked(r.moves)) c.Refuse({FieldKey(MemberField::Moves), "", 0, 0, Reason::MovesPacked});
        if (EditVerdict repeated = MoveRepeated(r, before ? &before->record : nullptr, language)) c.Refuse(*repeated);
    }
    // A refused name reports the range 1 to the layout's name length.
    if (c.Changed([](const Member& x) { return x.nickname; }) && !IsSoundName(m.nickname, layout.nameSlot))
        c.Refuse({FieldKey(MemberField::Nickname), NameText(m.nickname), 1, layout.NameLength(), Reason::NameLength});
    if (c.Changed([](const Member& x) { return x.otName; }) && !IsSoundName(m.otName, layout.nameSlot))
        c.Refuse({FieldKey(MemberField::OtName), NameText(m.otName), 1, layout.NameLength(), Reason::NameLength});
    return c.Verdict();
}

}  // namespace save
