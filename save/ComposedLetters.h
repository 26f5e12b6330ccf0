#pragma once
#include <optional>
#include <string_view>

// Letters typed decomposed, a base letter and a combining accent after it,
// as some keyboards, input methods and terminals send them: read as the one
// letter they compose (Unicode's composed form, NFC), for the letters the
// games' character maps hold.
namespace save {

// The composed letter of base and the combining mark after it ("e" and
// U+0301 make "é"); none where the maps hold no such letter.
std::optional<std::string_view> Composed(std::string_view base, std::string_view mark);

}  // namespace save
