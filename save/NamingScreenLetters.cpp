/*
 * Lists, for each save name, the codes its game's naming screen cannot type: LettersNotTyped scans
 * one slot up to its end mark, and NamesWithLettersNotTyped applies it to each name, skips
 * nicknames that spell their species' name, and keys each finding by KeyOf.
 */
#include "save/NamingScreenLetters.h"

#include <algorithm>

#include "save/CharacterCodes.h"
#include "save/GameText.h"
#include "save/SpeciesNickname.h"

namespace save {

std::vector<uint8_t> LettersNotTyped(std::span<const uint8_t> name, game::Language language) {
    const game::CharacterSet set = game::CharacterSetOf(language);
    std::vector<uint8_t> codes;
    for (uint8_t code : name) {
        if (code == kNameTerminator) break;
        // The find keeps each code once, in the order it first comes, so a name holding 0x4E twice
        // lists 0x4E once.
        if (!game::Holds(ReadingOf(set, code).typed, language) && std::find(codes.begin(), codes.end(), code) == codes.end())
            codes.push_back(code);
    }
    return codes;
}

std::vector<NameWithLettersNotTyped> NamesWithLettersNotTyped(std::span<const SaveName> names, game::Language language) {
    std::vector<NameWithLettersNotTyped> found;
    for (const SaveName& name : names) {
        if (name.of == SaveName::Of::Nickname && IsSpeciesName(name.bytes, name.species, language)) continue;
        std::vector<uint8_t> codes = LettersNotTyped(name.bytes, language);
        if (!codes.empty()) found.push_back({KeyOf(name), std::move(codes)});
    }
    return found;
}

}  // namespace save
