#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace file {

// The kernel writes a file a page at a time: a write cut off leaves each
// page of it old or new, but for the page it was cut in.
inline constexpr size_t kDigestPageSize = 4096;

// What a note of a write keeps of bytes instead of the bytes themselves:
// their size, a hash of each page, and a hash of the whole made of those,
// so that the bytes are read once.
struct ContentDigest {
    uint64_t size = 0;
    uint64_t hash = 0;
    std::vector<uint32_t> pages;
    bool operator==(const ContentDigest&) const = default;
};

ContentDigest DigestOf(std::span<const uint8_t> bytes);

// Whether bytes hold exactly what digest was taken of (its size and hash).
bool HoldsDigested(std::span<const uint8_t> bytes, const ContentDigest& digest);

// Whether bytes can be what a write of after over before left when it was
// cut off, every byte of them before's or after's at its place: as long as
// one of them or in between, each page before's bytes or after's (by its
// hash), and past the end of after before's. A page cut within is neither:
// with no byte of after kept, it cannot be told from a page of another
// save, and taking another save for this one is what must never happen.
// after.pages must be there.
bool IsMixOf(std::span<const uint8_t> bytes, std::span<const uint8_t> before, const ContentDigest& after);

}  // namespace file
