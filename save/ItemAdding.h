#pragma once
#include <cstdint>
#include <vector>

#include "save/ItemList.h"

// An item put into the bag or the PC's items as the game puts one there.
namespace save {

// stacks with quantity more of item, as the game adds it: into the item's
// entries in their order, each filled up to kMostItemQuantity, and what is
// left into a new entry at the end. An entry already holding the most, or
// more, takes none.
std::vector<ItemStack> WithItemAdded(std::vector<ItemStack> stacks, uint8_t item, uint8_t quantity);

}  // namespace save
