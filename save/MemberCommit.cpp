#include "save/MemberCommit.h"

#include <string>
#include <type_traits>

#include "core/ReferenceTables.h"
#include "save/GameText.h"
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

//  entry                        accepted     taken into                        refusal
constexpr NumberField kNumberFields[] = {
    {&MemberEntries::level,      1, 100,      Take<&PartyRecord::level>,        CommitVerdict::LevelOutOfRange},
    {&MemberEntries::maxHp,      1, 999,      TakeMaxHp,                        CommitVerdict::MaxHpOutOfRange},
    {&MemberEntries::attack,     1, 999,      Take<&PartyRecord::attack>,       CommitVerdict::AttackOutOfRange},
    {&MemberEntries::defense,    1, 999,      Take<&PartyRecord::defense>,      CommitVerdict::DefenseOutOfRange},
    {&MemberEntries::speed,      1, 999,      Take<&PartyRecord::speed>,        CommitVerdict::SpeedOutOfRange},
    {&MemberEntries::special,    1, 999,      Take<&PartyRecord::special>,      CommitVerdict::SpecialOutOfRange},
    {&MemberEntries::otId,       0, 65535,    Take<&PartyRecord::otId>,         CommitVerdict::OtIdOutOfRange},
    {&MemberEntries::experience, 1, 16777215, Take<&PartyRecord::experience>,   CommitVerdict::ExperienceOutOfRange},
};

bool IsNameLength(const std::string& name) { return !name.empty() && name.size() <= kNameLength; }

}  // namespace

CommitVerdict CommitEntries(const MemberEntries& e, PartyMember& m) {
    for (const NumberField& field : kNumberFields) {
        uint32_t value = TextToNumber(e.*field.text);
        if (value < field.min || value > field.max) return field.refusal;
        field.take(m.record, value);
    }
    if (e.dex) m.record.species = m.listedSpecies = core::kInternalOfDex[*e.dex];
    for (size_t k = 0; k < m.record.moves.size(); ++k)
        if (e.moves[k]) m.record.moves[k] = *e.moves[k];
    if (!IsNameLength(e.nickname)) return CommitVerdict::NicknameLength;
    EncodeName(e.nickname, m.nickname.data());
    if (!IsNameLength(e.otName)) return CommitVerdict::OtNameLength;
    EncodeName(e.otName, m.otName.data());
    return CommitVerdict::Accepted;
}

CommitVerdict CommitEntries(const MemberEntries& entries, std::span<uint8_t> image, uint8_t index) {
    PartyMember member = ReadMember(image, index);
    CommitVerdict verdict = CommitEntries(entries, member);
    WriteMember(image, index, member);
    return verdict;
}

}  // namespace save
