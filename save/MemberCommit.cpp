#include "save/MemberCommit.h"

#include <string>
#include <type_traits>

#include "game/SpeciesIndex.h"
#include "save/GameText.h"
#include "save/LevelExperienceAgreement.h"
#include "save/MemberBounds.h"
#include "save/MoveSlots.h"
#include "save/SaveLayout.h"
#include "save/TextToNumber.h"

namespace save {

namespace {

struct NumberField {
    std::string MemberEntries::*text;
    uint32_t min, max;
    void (*take)(PartyRecord&, uint32_t);
    CommitVerdict refusal;
};

// Stores an accepted value into one field; every accepted value fits it.
template <auto Field>
void Take(PartyRecord& r, uint32_t value) {
    r.*Field = static_cast<std::remove_reference_t<decltype(r.*Field)>>(value);
}

// The member leaves the editor fully healed.
void TakeMaxHp(PartyRecord& r, uint32_t value) { r.maxHp = r.currentHp = uint16_t(value); }

consteval uint32_t LeastOf(std::string_view field) { return BoundOf(field).least; }
consteval uint32_t MostOf(std::string_view field) { return BoundOf(field).most; }

//  entry                        accepted                                         taken into                        refusal
constexpr NumberField kNumberFields[] = {
    {&MemberEntries::level,      LeastOf("level"), MostOf("level"),                Take<&PartyRecord::level>,        CommitVerdict::LevelOutOfRange},
    {&MemberEntries::maxHp,      LeastOf("stats.hp"), MostOf("stats.hp"),          TakeMaxHp,                        CommitVerdict::MaxHpOutOfRange},
    {&MemberEntries::attack,     LeastOf("stats.attack"), MostOf("stats.attack"),  Take<&PartyRecord::attack>,       CommitVerdict::AttackOutOfRange},
    {&MemberEntries::defense,    LeastOf("stats.defense"), MostOf("stats.defense"), Take<&PartyRecord::defense>,     CommitVerdict::DefenseOutOfRange},
    {&MemberEntries::speed,      LeastOf("stats.speed"), MostOf("stats.speed"),    Take<&PartyRecord::speed>,        CommitVerdict::SpeedOutOfRange},
    {&MemberEntries::special,    LeastOf("stats.special"), MostOf("stats.special"), Take<&PartyRecord::special>,     CommitVerdict::SpecialOutOfRange},
    {&MemberEntries::otId,       LeastOf("ot_id"), MostOf("ot_id"),                Take<&PartyRecord::otId>,         CommitVerdict::OtIdOutOfRange},
    {&MemberEntries::experience, kWindowLeastExperience, kWindowMostExperience,    Take<&PartyRecord::experience>,   CommitVerdict::ExperienceOutOfRange},
};

// The editor window keeps saves of the international layout only.
constexpr size_t kNameLength = kInternational.NameLength();

bool IsNameLength(const std::string& name) { return !name.empty() && name.size() <= kNameLength; }

// A name the user changed, in game text. The game reads a name up to its end
// mark, so a name of ten characters gets it in byte 10.
void TakeName(const std::string& name, NameSlot& slot) {
    EncodeName(name, slot.data());
    if (name.size() == kNameLength) slot[kNameLength] = kNameTerminator;
}

}  // namespace

CommitVerdict CommitEntries(const MemberEntries& entered, const MemberEntries& shown, Member& m) {
    const MemberEntries e = AgreeLevelAndExperience(entered, shown);
    for (const NumberField& field : kNumberFields) {
        uint32_t value = TextToNumber(e.*field.text);
        if (value < field.min || value > field.max) return field.refusal;
        field.take(m.record, value);
    }
    if (e.dex) m.record.species = m.listedSpecies = game::kInternalOfDex[*e.dex];
    TakeMoves(e.moves, m.record);
    // A name left as shown may hold codes no edit can show, and the game
    // compares all eleven bytes of an OT name with the player's: it stays.
    if (!IsNameLength(e.nickname)) return CommitVerdict::NicknameLength;
    if (e.nickname != shown.nickname) TakeName(e.nickname, m.nickname);
    if (!IsNameLength(e.otName)) return CommitVerdict::OtNameLength;
    if (e.otName != shown.otName) TakeName(e.otName, m.otName);
    return CommitVerdict::Accepted;
}


}  // namespace save
