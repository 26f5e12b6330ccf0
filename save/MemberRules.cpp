#include "save/MemberRules.h"

#include <algorithm>
#include <string>

#include "game/SpeciesIndex.h"
#include "game/SpeciesTable.h"
#include "save/ExperienceCurve.h"
#include "save/GameText.h"
#include "save/MoveSlots.h"
#include "save/SaveLayout.h"

namespace save {

namespace {

constexpr uint8_t kLastMove = 165;
constexpr uint8_t kMaxDv = 15;
constexpr uint8_t kMaxPpUps = 3;

// One condition at a time: sleep turns 1..7, or one of PSN, BRN, FRZ, PAR.
bool IsSoundStatus(uint8_t status) {
    return status <= 7 || status == 0x08 || status == 0x10 || status == 0x20 || status == 0x40;
}

class Checker {
public:
    Checker(const Member& m, const Member* before) : m_(m), before_(before) {}

    // Refuses value unless it lies in [min, max], when field changed.
    template <typename Get>
    bool Range(const char* field, Get get, uint32_t min, uint32_t max) {
        if (!Changed(get)) return true;
        const uint32_t value = get(m_);
        if (value >= min && value <= max) return true;
        Refuse(field, std::to_string(value), std::to_string(min) + " to " + std::to_string(max));
        return false;
    }

    template <typename Get>
    bool Changed(Get get) const { return !before_ || get(*before_) != get(m_); }

    void Refuse(std::string field, std::string value, std::string allowed) {
        if (!verdict_) verdict_ = Refusal{std::move(field), std::move(value), std::move(allowed)};
    }
    bool Refused() const { return verdict_.has_value(); }
    EditVerdict Verdict() const { return verdict_; }

private:
    const Member& m_;
    const Member* before_;
    EditVerdict verdict_;
};

}  // namespace

bool IsSoundName(const NameSlot& slot) {
    const auto end = std::find(slot.begin(), slot.end(), kNameTerminator);
    return end != slot.end() && end != slot.begin();
}

EditVerdict CheckMember(const Member& m, const Member* before, MemberPlace place) {
    Checker c(m, before);
    const PartyRecord& r = m.record;
    const uint8_t dex = game::kDexOfInternal[r.species];
    if (c.Changed([](const Member& x) { return x.record.species; }) && dex == 0) {
        c.Refuse("species", std::to_string(r.species), "a species of the games");
        return c.Verdict();
    }
    if (dex != 0) {
        const uint32_t most = LeastExperienceOfLevel(game::kSpecies[dex - 1].growth, kMaxLevel);
        auto experience = [](const Member& x) { return x.record.experience; };
        // Another species moves the bound, so the experience is held to it anew.
        if (c.Changed([](const Member& x) { return x.record.species; }) && r.experience > most)
            c.Refuse("exp", std::to_string(r.experience), "0 to " + std::to_string(most));
        c.Range("exp", experience, 0, most);
    }
    if (place == MemberPlace::Party) {
        c.Range("level", [](const Member& x) { return x.record.level; }, 1, kMaxLevel);
        c.Range("stats.hp", [](const Member& x) { return x.record.maxHp; }, 1, 999);
        c.Range("stats.attack", [](const Member& x) { return x.record.attack; }, 1, 999);
        c.Range("stats.defense", [](const Member& x) { return x.record.defense; }, 4, 999);
        c.Range("stats.speed", [](const Member& x) { return x.record.speed; }, 1, 999);
        c.Range("stats.special", [](const Member& x) { return x.record.special; }, 4, 999);
        auto hp = [](const Member& x) { return std::pair(x.record.currentHp, x.record.maxHp); };
        if (c.Changed(hp) && r.currentHp > r.maxHp)
            c.Refuse("hp", std::to_string(r.currentHp), "0 to " + std::to_string(r.maxHp));
    } else {
        c.Range("level", [](const Member& x) { return x.record.boxLevel; }, 1, kMaxLevel);
        c.Range("hp", [](const Member& x) { return x.record.currentHp; }, 0, 999);
    }
    if (c.Changed([](const Member& x) { return x.record.status; }) && !IsSoundStatus(r.status))
        c.Refuse("status", std::to_string(r.status), "healthy, asleep 1 to 7 turns, PSN, BRN, FRZ or PAR");
    c.Range("dvs.attack", [](const Member& x) { return x.record.dvs.attack; }, 0, kMaxDv);
    c.Range("dvs.defense", [](const Member& x) { return x.record.dvs.defense; }, 0, kMaxDv);
    c.Range("dvs.speed", [](const Member& x) { return x.record.dvs.speed; }, 0, kMaxDv);
    c.Range("dvs.special", [](const Member& x) { return x.record.dvs.special; }, 0, kMaxDv);
    for (size_t k = 0; k < r.moves.size(); ++k) {
        const std::string slot = "moves." + std::to_string(k + 1);
        auto move = [k](const Member& x) { return x.record.moves[k]; };
        auto movePp = [k](const Member& x) { return std::pair(x.record.moves[k], x.record.pp[k]); };
        if (!c.Range(slot.c_str(), move, 0, kLastMove)) break;
        if (!c.Changed(movePp)) continue;
        if (r.moves[k] == 0 && r.pp[k] != 0) c.Refuse(slot + ".pp", std::to_string(r.pp[k]), "0 for an empty slot");
        const uint8_t ups = PpUps(r.pp[k]), left = PpLeft(r.pp[k]);
        if (r.moves[k] != 0 && left > MaxPp(r.moves[k], ups))
            c.Refuse(slot + ".pp", std::to_string(left), "0 to " + std::to_string(MaxPp(r.moves[k], ups)));
    }
    auto moves = [](const Member& x) { return x.record.moves; };
    if (c.Changed(moves)) {
        const auto firstEmpty = std::find(r.moves.begin(), r.moves.end(), 0);
        if (std::any_of(firstEmpty, r.moves.end(), [](uint8_t move) { return move != 0; }))
            c.Refuse("moves", "a move after an empty slot", "moves packed from the first slot");
    }
    if (c.Changed([](const Member& x) { return x.nickname; }) && !IsSoundName(m.nickname))
        c.Refuse("nickname", DecodeName(m.nickname.data()), "1 to 10 characters");
    if (c.Changed([](const Member& x) { return x.otName; }) && !IsSoundName(m.otName))
        c.Refuse("ot_name", DecodeName(m.otName.data()), "1 to 10 characters");
    return c.Verdict();
}

}  // namespace save
