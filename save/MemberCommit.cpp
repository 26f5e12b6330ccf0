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

using M = MemberField;
consteval uint32_t LeastOf(MemberField field) { return BoundOf(field).least; }
consteval uint32_t MostOf(MemberField field) { return BoundOf(field).most; }

//  entry                        accepted                                           taken into                        refusal
constexpr NumberField kNumberFields[] = {
    {&MemberEntries::level,       LeastOf(M::Level), MostOf(M::Level),               Take<&PartyRecord::level>,        CommitVerdict::LevelOutOfRange},
    {&MemberEntries::maxHp,       LeastOf(M::MaxHp), MostOf(M::MaxHp),               TakeMaxHp,                        CommitVerdict::MaxHpOutOfRange},
    {&MemberEntries::attack,      LeastOf(M::Attack), MostOf(M::Attack),             Take<&PartyRecord::attack>,       CommitVerdict::AttackOutOfRange},
    {&MemberEntries::defense,     LeastOf(M::Defense), MostOf(M::Defense),           Take<&PartyRecord::defense>,      CommitVerdict::DefenseOutOfRange},
    {&MemberEntries::speed,       LeastOf(M::Speed), MostOf(M::Speed),               Take<&PartyRecord::speed>,        CommitVerdict::SpeedOutOfRange},
    {&MemberEntries::special,     LeastOf(M::Special), MostOf(M::Special),           Take<&PartyRecord::special>,      CommitVerdict::SpecialOutOfRange},
    {&MemberEntries::otId,        LeastOf(M::OtId), MostOf(M::OtId),                 Take<&PartyRecord::otId>,         CommitVerdict::OtIdOutOfRange},
    {&MemberEntries::experience,  kWindowLeastExperience, kWindowMostExperience,     Take<&PartyRecord::experience>,   CommitVerdict::ExperienceOutOfRange},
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
