#include "save/NamesAcrossTheBorder.h"

#include <algorithm>
#include <span>

#include "save/GameText.h"
#include "save/SpeciesNickname.h"

namespace save {

namespace {

std::span<const uint8_t> CodesOf(const FileName& name) {
    return {name.begin(), std::find(name.begin(), name.end(), kNameTerminator)};
}

// Whether the nickname is the species' name as a game of those letters writes it.
bool IsItsSpeciesName(const DecodedMember& decoded, LayoutKind letters) {
    for (const game::LanguageRow& row : game::kLanguages)
        if (LayoutKindOf(row.language) == letters &&
            IsSpeciesName(CodesOf(decoded.nickname), decoded.record.species, row.language))
            return true;
    return false;
}

// The game reads a name up to its end mark: a name of ten codes without one
// gets it in the slot's last byte.
void TakeBytes(const FileName& name, NameSlot& slot) {
    std::copy(name.begin(), name.end(), slot.begin());
    if (std::find(name.begin(), name.end(), kNameTerminator) == name.end()) slot[kFileNameBytes] = kNameTerminator;
}

}  // namespace

LayoutKind LettersOf(const DecodedMember& decoded) {
    if (decoded.letters == LayoutKind::Japanese || IsItsSpeciesName(decoded, LayoutKind::Japanese))
        return LayoutKind::Japanese;
    return LayoutKind::International;
}

NamesNeeded TakeNames(const DecodedMember& decoded, LayoutKind into, game::Language language, const GivenNames& given,
                      Member& member) {
    const LayoutKind from = LettersOf(decoded);
    const bool crossing = from != into;
    const bool speciesName = crossing && IsItsSpeciesName(decoded, from);
    const NamesNeeded needed{crossing && !speciesName && !given.nickname, crossing && !given.otName};
    if (needed.Any()) return needed;
    NameSlot nickname = member.nickname, otName = member.otName;
    if (given.nickname) nickname = *given.nickname;
    else if (speciesName) PutSpeciesName(decoded.record.species, language, nickname);
    else TakeBytes(decoded.nickname, nickname);
    if (given.otName) otName = *given.otName;
    else TakeBytes(decoded.otName, otName);
    member.nickname = nickname;
    member.otName = otName;
    return needed;
}

}  // namespace save
