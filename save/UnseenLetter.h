#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// A letter named in a refusal must be seen: a space, a control character, a
// combining mark or a letter of the half-width forms shows on a screen as
// nothing, or as another letter, and a front end names it by its code point.
namespace save {

// The code point of the first UTF-8 character of letter (a stray byte's own
// value) where it does not show as itself; none where it does.
std::optional<uint32_t> UnseenCodePoint(std::string_view letter);

}  // namespace save
