#pragma once
#include <string>

// A letter named in a sentence so that it can be seen: a space, a control
// character, a combining mark or a letter of the half-width forms looks like
// nothing, or like another letter, on a terminal.
namespace cli {

// The letter as it is where it shows as itself ("é"); else quoted with its
// code point: "ｶ" (U+FF76), " " (U+0020).
std::string LetterShown(const std::string& letter);

}  // namespace cli
