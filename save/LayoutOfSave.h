#pragma once
#include <cstdint>
#include <span>

#include "save/SaveLayout.h"

namespace save {

// The layout a save is in: the Japanese one when the Japanese games would
// take it and the international ones would not: its main checksum is wrong
// where the international games keep it and right where the Japanese ones
// do, and their party list there is sound (a count of 0..6, the species list
// ended by 0xFF right after it). Else the international one: a save of the
// international games with a wrong checksum alone is no Japanese one, for
// players mend damaged saves with the editor. image holds at least
// kMinSaveSize bytes.
const SaveLayout& LayoutOf(std::span<const uint8_t> image);

}  // namespace save
