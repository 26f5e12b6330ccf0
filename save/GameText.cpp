#include "save/GameText.h"

#include <array>
#include <cstddef>

#include "game/CharacterMapEnglish.h"
#include "save/SaveLayout.h"

namespace save {

namespace {

struct CodePair {
    uint8_t code;
    char character;
};

// The editor window's edits hold ASCII: of the English character map, the codes
// that print one ASCII character, with the end mark as the text's end. One
// exception: the window has always typed '&' as 0xE9, which the English
// games print as a katakana tile; names saved with it keep it.
constexpr uint8_t kAmpersandCode = 0xE9;
constexpr size_t kAsciiPairCount = [] {
    size_t n = 2;  // the end mark and the ampersand
    for (const game::CharacterRow& c : game::kCharacterMapEnglish)
        if (c.text.size() == 1 && uint8_t(c.text[0]) < 0x80) ++n;
    return n;
}();

constexpr std::array<CodePair, kAsciiPairCount> AsciiPairs() {
    std::array<CodePair, kAsciiPairCount> pairs{};
    size_t n = 0;
    pairs[n++] = {kNameTerminator, '\0'};
    for (const game::CharacterRow& c : game::kCharacterMapEnglish)
        if (c.text.size() == 1 && uint8_t(c.text[0]) < 0x80) pairs[n++] = {c.code, c.text[0]};
    pairs[n++] = {kAmpersandCode, '&'};
    return pairs;
}
constexpr std::array<CodePair, kAsciiPairCount> kCodePairs = AsciiPairs();

constexpr bool EachCodeAndCharacterOnce() {
    for (size_t i = 0; i < std::size(kCodePairs); ++i)
        for (size_t j = i + 1; j < std::size(kCodePairs); ++j)
            if (kCodePairs[i].code == kCodePairs[j].code ||
                kCodePairs[i].character == kCodePairs[j].character)
                return false;
    return true;
}
static_assert(EachCodeAndCharacterOnce(), "a code or character is paired twice");

constexpr std::array<char, 256> CharacterOfCode() {
    std::array<char, 256> table{};
    table.fill(kUnknownChar);
    for (const CodePair& pair : kCodePairs) table[pair.code] = pair.character;
    return table;
}

constexpr std::array<uint8_t, 256> CodeOfCharacter() {
    std::array<uint8_t, 256> table{};
    table.fill(kUnknownCode);
    for (const CodePair& pair : kCodePairs) table[uint8_t(pair.character)] = pair.code;
    return table;
}

constexpr std::array<char, 256> kCharacterOfCode = CharacterOfCode();
constexpr std::array<uint8_t, 256> kCodeOfCharacter = CodeOfCharacter();

}  // namespace

char GameCharToAscii(uint8_t code) { return kCharacterOfCode[code]; }

uint8_t AsciiToGameChar(char character) { return kCodeOfCharacter[uint8_t(character)]; }

// The editor window's names are those of the international layout.
std::string DecodeName(const uint8_t* slot) {
    std::string text;
    for (size_t i = 0; i < kInternational.NameLength(); ++i) {
        const char character = GameCharToAscii(slot[i]);
        if (character == '\0') break;
        text += character;
    }
    return text;
}

void EncodeName(const std::string& text, uint8_t* slot) {
    // Past the text the zero byte stands in, and it encodes to the terminator.
    for (size_t i = 0; i < kInternational.NameLength(); ++i)
        slot[i] = AsciiToGameChar(i < text.size() ? text[i] : '\0');
}

}  // namespace save
