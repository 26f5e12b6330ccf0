/*
 * Adds items by topping up matching stacks in their order, then appending what is left as one new
 * stack.
 */
#include "save/ItemAdding.h"

#include <algorithm>

namespace save {

std::vector<ItemStack> WithItemAdded(std::vector<ItemStack> stacks, uint8_t item, uint8_t quantity) {
    for (ItemStack& s : stacks) {
        if (quantity == 0) break;
        if (s.item != item || s.quantity >= kMostItemQuantity) continue;
        // With 95 held and 10 added, 4 are taken here and 6 go to later stacks or to a new one.
        const uint8_t taken = std::min<uint8_t>(quantity, kMostItemQuantity - s.quantity);
        s.quantity = uint8_t(s.quantity + taken);
        quantity = uint8_t(quantity - taken);
    }
    if (quantity != 0) stacks.push_back({item, quantity});
    return stacks;
}

}  // namespace save
