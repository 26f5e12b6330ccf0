#pragma once
#include <cstddef>
#include <string>

#include "save/Member.h"
#include "save/Refusal.h"

// Names as UTF-8 text for a terminal or a JSON document, code for code, so
// that any name slot comes back byte for byte. A code the games print as one
// character is that character: A-Z a-z 0-9, space, ( ) : ; [ ] ' - ? ! . / ,
// é ♂ ♀ × ¥ and the few tiles below. A tile that prints two glyphs is a
// token in angle brackets: <PK>, <MN>, <'d>, <'l>, <'s>, <'t>, <'v>, <'r>,
// <'m>. Every other code (control codes, blanks, box tiles, and 0xF2, the
// naming screen's second period) is <0xNN> with two hex digits. Neither '<'
// nor '>' is a character of the games, so the text never reads two ways.
namespace save {

// The slot's codes up to its end mark (all 11 when it has none).
std::string NameText(const NameSlot& slot);

// Puts text into slot: its codes, then the end mark in every byte after
// them. A text equal to NameText(slot) leaves the slot as it is, leftovers
// after the end mark included. Refused, naming field and the text, when the
// text is empty, longer than maxLength codes, or holds a character the
// games lack or the end mark <0x50>; slot is then untouched.
EditVerdict PutNameText(const std::string& text, size_t maxLength, const std::string& field, NameSlot& slot);

}  // namespace save
