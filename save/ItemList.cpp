/*
 * Reads and writes the bag's or the PC's item list as a count byte, one pair for each slot of
 * capacity and one trailing byte, and edits the list in memory. With rewrites the count, the
 * listed stacks and the end mark, and leaves later pairs as they were read, so WriteItems writes
 * them back unchanged.
 */
#include "save/ItemList.h"

#include <algorithm>

namespace save {

namespace {

size_t OffsetOf(const SaveLayout& layout, ItemStore store) { return store == ItemStore::Bag ? layout.bag : layout.pcItems; }

}  // namespace

std::vector<ItemStack> ItemList::Stacks() const {
    // A count above the capacity lists every pair instead of reading past them.
    return {pairs.begin(), pairs.begin() + std::min<size_t>(count, pairs.size())};
}

uint8_t ItemList::EndMark() const { return count < pairs.size() ? pairs[count].item : tail; }

ItemList ItemList::With(const std::vector<ItemStack>& stacks) const {
    ItemList list = *this;
    list.count = uint8_t(stacks.size());
    std::copy(stacks.begin(), stacks.end(), list.pairs.begin());
    // When the list is full, the end mark falls on tail, the byte after the last pair.
    if (stacks.size() < pairs.size()) list.pairs[stacks.size()].item = kListEnd;
    else list.tail = kListEnd;
    return list;
}

uint8_t CapacityOf(ItemStore store) { return store == ItemStore::Bag ? kBagCapacity : kPcItemsCapacity; }

ItemList ReadItems(std::span<const uint8_t> image, const SaveLayout& layout, ItemStore store) {
    const size_t at = OffsetOf(layout, store);
    ItemList list;
    list.count = image[at];
    list.pairs.resize(CapacityOf(store));
    // Pair i sits at at+1+2i, item first and quantity second; with 20 pairs, for example, tail
    // lands at at+41.
    for (size_t i = 0; i < list.pairs.size(); ++i) list.pairs[i] = {image[at + 1 + 2 * i], image[at + 2 + 2 * i]};
    list.tail = image[at + 1 + 2 * list.pairs.size()];
    return list;
}

void WriteItems(std::span<uint8_t> image, const SaveLayout& layout, ItemStore store, const ItemList& list) {
    const size_t at = OffsetOf(layout, store);
    image[at] = list.count;
    for (size_t i = 0; i < list.pairs.size(); ++i) {
        image[at + 1 + 2 * i] = list.pairs[i].item;
        image[at + 2 + 2 * i] = list.pairs[i].quantity;
    }
    image[at + 1 + 2 * list.pairs.size()] = list.tail;
}

}  // namespace save
