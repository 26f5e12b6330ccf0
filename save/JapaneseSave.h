#pragma once
#include <cstdint>
#include <span>

namespace save {

// Whether image looks like a save of the Japanese games, whose regions all
// lie elsewhere: its checksum is wrong where the international games keep
// it, right where the Japanese ones do, and their party list there is
// sound (a count of 1..6, the species list ended by 0xFF). An international
// save with a wrong checksum alone is no Japanese one: players mend
// damaged saves with the editor.
bool LooksJapanese(std::span<const uint8_t> image);

}  // namespace save
