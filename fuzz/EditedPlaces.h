#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "DocumentInput.h"
#include "save/SaveLayout.h"

namespace fuzz {

// What the edits wrote, by name: a list as a whole (its count and end
// mark), or a place and everything in it.
struct Written {
    std::vector<std::string> lists, places;

    bool Touched(const std::string& where) const;
};

// What the edits wrote, kept as numbers while they run and named only
// once a finding asks: naming every edit cost as much as a small edit.
class Edited {
public:
    enum class What : uint8_t { MoneyAndCoins, Bag, PcItems, PartyMember, BoxMember, Daycare };

    void Add(What what, uint8_t box = 0, uint8_t index = 0) { done_[count_++] = {what, box, index}; }
    void AddMainChecksum() { mainChecksum_ = true; }
    // A bank's checksum and those of each of its boxes.
    void AddBankChecksums(uint8_t bank) { banks_[bank] = true; }
    bool Any() const { return count_ > 0; }

    // By the keys of layout, whose banks hold its boxes.
    Written Named(const save::SaveLayout& layout) const;

private:
    struct Done {
        What what;
        uint8_t box, index;
    };
    std::array<Done, kMostEdits> done_{};
    size_t count_ = 0;
    bool mainChecksum_ = false;
    std::array<bool, save::kBoxBanks> banks_{};
};

}  // namespace fuzz
