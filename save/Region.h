#pragma once
#include <bitset>
#include <cstddef>
#include <cstdint>

#include "save/SaveLayout.h"

namespace save {

// The parts of the save an edit can change, each found and listed on its own.
enum class Region : uint8_t { Trainer, Pokedex, Bag, PcItems, Party, Daycare, HallOfFame, Pikachu, FirstBox };
constexpr size_t kRegionCount = size_t(Region::FirstBox) + kMostBoxes;
constexpr Region BoxRegion(uint8_t box) { return Region(uint8_t(Region::FirstBox) + box); }

// A set of regions: those an edit touched, or those to look at.
class Regions {
public:
    static Regions All() {
        Regions r;
        r.bits_.set();
        return r;
    }
    void Add(Region r) { bits_.set(size_t(r)); }
    bool Has(Region r) const { return bits_.test(size_t(r)); }
    bool Any() const { return bits_.any(); }

private:
    std::bitset<kRegionCount> bits_;
};

}  // namespace save
