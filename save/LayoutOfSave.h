#pragma once
#include <cstdint>
#include <span>

#include "save/SaveLayout.h"

namespace save {

// The layout a save is in, told as the games themselves would take it: the
// Japanese one when its main checksum is right where the Japanese games keep
// it and their party list there is sound (a count of 0..6, the species list
// ended by 0xFF right after it), and the international games would not take
// it instead: their own checksum is wrong, or, right by chance, their party
// list is not sound. Else the international one: a save of the international
// games with a wrong checksum alone is no Japanese one, for players mend
// damaged saves with the editor. image holds at least kMinSaveSize bytes.
const SaveLayout& LayoutOf(std::span<const uint8_t> image);

}  // namespace save
