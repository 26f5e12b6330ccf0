#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "save/SaveLayout.h"

// The bag and the PC's item storage share one list: a count, that many
// (item, quantity) pairs, then 0xFF. The pairs past the count keep whatever
// the game left there, and are kept so.
namespace save {

struct ItemStack {
    uint8_t item = 0;
    uint8_t quantity = 0;
    bool operator==(const ItemStack&) const = default;
};

enum class ItemStore { Bag, PcItems };

// What the game keeps of one item: the edits check it, the findings read it.
constexpr uint8_t kLeastItemQuantity = 1;
constexpr uint8_t kMostItemQuantity = 99;
constexpr bool IsGameQuantity(uint8_t quantity) {
    return quantity >= kLeastItemQuantity && quantity <= kMostItemQuantity;
}

struct ItemList {
    uint8_t count = 0;
    std::vector<ItemStack> pairs;  // every slot the store has room for
    uint8_t tail = 0;              // the byte after the last pair: a full list's end mark

    bool operator==(const ItemList&) const = default;

    // The stacks the count lists, at most as many as there are pairs.
    std::vector<ItemStack> Stacks() const;
    // The byte right after the listed stacks, where the game puts 0xFF.
    uint8_t EndMark() const;
    // This list holding stacks (no more than it has pairs), with its end mark;
    // pairs past them keep what they held.
    ItemList With(const std::vector<ItemStack>& stacks) const;
};

uint8_t CapacityOf(ItemStore store);
ItemList ReadItems(std::span<const uint8_t> image, const SaveLayout& layout, ItemStore store);
void WriteItems(std::span<uint8_t> image, const SaveLayout& layout, ItemStore store, const ItemList& list);

}  // namespace save
