#include "save/SpeciesNickname.h"

#include <algorithm>
#include <string_view>

#include "save/CharacterCodes.h"
#include "save/GameText.h"
#include "save/NameLookup.h"
#include "save/NameText.h"

namespace save {

bool PutSpeciesName(uint8_t species, game::Language language, std::span<uint8_t> slot) {
    const std::string_view name = SpeciesSpelling(species, language);
    if (name.empty() || slot.empty()) return false;
    const NameCodes written = CodesOfText(name, game::CharacterSetOf(language), Spelling::Game);
    std::fill(slot.begin(), slot.end(), kNameTerminator);
    std::copy_n(written.codes.begin(), std::min(written.codes.size(), slot.size() - 1), slot.begin());
    return true;
}

// Read code by code against the name, without a copy: the language of a save
// is guessed by asking this of every member's nickname.
bool IsSpeciesName(std::span<const uint8_t> name, uint8_t species, game::Language language) {
    std::string_view rest = SpeciesSpelling(species, language);
    if (rest.empty()) return false;
    const game::CharacterSet set = game::CharacterSetOf(language);
    for (uint8_t code : name) {
        if (code == kNameTerminator) break;
        const CodeReading& r = ReadingOf(set, code);
        // A tile of two characters is spelt as the two in the game's names.
        const std::string_view text =
            r.glyph == game::Glyph::Ligature ? r.text.substr(1, r.text.size() - 2) : r.text;
        if (!text.empty() && rest.starts_with(text)) rest.remove_prefix(text.size());
        else if (!r.katakana.empty() && rest.starts_with(r.katakana)) rest.remove_prefix(r.katakana.size());
        else return false;
    }
    return rest.empty();
}

}  // namespace save
