#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/Language.h"
#include "save/Refusal.h"
#include "save/SaveLanguage.h"

// Names as UTF-8 text for a terminal, a window or a JSON document, code for
// code in the character set of the game that wrote them, so that any name
// slot comes back byte for byte.
// - A code the game prints as one character is that character: in English
//   A-Z a-z 0-9, space, ( ) : ; [ ] ' - ? ! . / , é ♂ ♀ × ¥ and a few tiles;
//   French and German add à è é ù ß ç Ä Ö Ü ä ö ü ë ï â ô û ê î and +, Spanish
//   and Italian À Á È É Ì Í Ñ Ò Ó Ù Ú à á è é ì í ñ ò ó ù ú Ä Ö Ü ä ö ü º & ¿ ¡;
//   Japanese its kana, ー, full-width digits and signs.
// - A tile that prints two characters is a token in angle brackets (<'d>,
//   <'s>, <c'>), and so is a tile no character stands for (<PK>, <MN>).
// - Every other code (control codes, blanks, box tiles, and 0xF2, the naming
//   screen's second period) is <0xNN> with two hex digits.
// Neither '<' nor '>' is a character of the games, so the text never reads
// two ways.
// Japanese: a voiced kana is one code, typed as one character (ガ) or as its
// kana and mark (カ゛, or with the combining mark); the keyboard's space is
// the naming screen's. A Latin letter typed decomposed, its accent a
// combining mark after it, is the letter it composes (save/ComposedLetters.h). A code both scripts share
// (へ ヘ, り リ, べ ベ, ぺ ペ) reads in the script of the nearest kana before it
// that is not shared, else of the nearest after it, else as hiragana; either
// script writes it.
namespace save {

// How text spells a tile of two characters: as a person types a name, a
// token (<'s>; a plain "'s" is the two tiles ' and s); or as the games spell
// their own names, the two characters, matched before a lone character
// (OAK's PARCEL holds the tile 's), as the games' tables were made.
enum class Spelling : uint8_t { Typed, Game };

// The codes of a text: all of them, or the first letter the character set
// cannot hold (a character, a token, a kana with a mark it takes none of,
// <0x50>, the end mark, which no name holds).
struct NameCodes {
    std::vector<uint8_t> codes;
    std::string refused;  // empty when the whole text was taken
};
NameCodes CodesOfText(std::string_view text, game::CharacterSet set, Spelling spelling = Spelling::Typed);

// The slot's codes up to its end mark (all of them when it has none).
std::string NameText(std::span<const uint8_t> slot, game::CharacterSet set = game::CharacterSet::English);

// Puts text into slot: its codes, then the end mark in every byte after
// them. A text equal to NameText(slot) leaves the slot as it is, leftovers
// after the end mark included. Refused, naming field and the text, when the
// text is empty, longer than maxLength codes, or holds a letter the set
// lacks (named in the refusal); slot is then untouched. A slot is a name
// slot of either layout, at most kWidestNameSlot bytes.
EditVerdict PutNameText(const std::string& text, size_t maxLength, const std::string& field, std::span<uint8_t> slot,
                        game::CharacterSet set = game::CharacterSet::English);

// The same in the save's language. While that is a guess, a letter that
// the games the names leave alike write in different bytes (é is 0xBA to
// the English games, 0xBB to the French and German ones) is refused, naming
// it (LetterOfLanguageUnsaid): written, it would be another letter in the
// save's own game. Letters all of them write alike are taken.
EditVerdict PutNameText(const std::string& text, size_t maxLength, const std::string& field, std::span<uint8_t> slot,
                        const SaveLanguage& language);

// The first letter of text that the games of languages write in other
// bytes than language's games do; none when all write it alike.
std::optional<std::string> LetterWrittenOtherwise(std::string_view text, game::LanguageSet languages,
                                                  game::Language language);

}  // namespace save
