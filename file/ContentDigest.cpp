/*
 * Turns bytes into a digest: their size, one 32-bit hash per 4096-byte page, and a 64-bit hash
 * taken over those page hashes. DigestOf builds the digest. HoldsDigested recomputes the digest in
 * full and compares. IsMixOf walks the bytes page by page, using the page hashes for after's bytes
 * and byte compares for before's.
 */
#include "file/ContentDigest.h"

#include <algorithm>

#include "file/Fnv1a.h"

namespace file {

namespace {

// FNV-1a over eight bytes at a time, which a write reads at memory's pace:
// two pages that differ give different hashes but for chance, the multiplier
// being odd. The last step spreads every bit over the 32 kept.
uint32_t PageHash(std::span<const uint8_t> page) {
    // Each word is built low byte first with explicit shifts, so the hash depends on the bytes
    // alone and not on the machine's byte order. A tail shorter than eight bytes is folded in one
    // byte at a time.
    uint64_t hash = 0xcbf29ce484222325u;
    size_t at = 0;
    for (; at + 8 <= page.size(); at += 8) {
        uint64_t word = 0;
        for (int byte = 7; byte >= 0; --byte) word = word << 8 | page[at + size_t(byte)];
        hash = (hash ^ word) * 0x100000001b3u;
    }
    for (; at < page.size(); ++at) hash = (hash ^ page[at]) * 0x100000001b3u;
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdu;
    hash ^= hash >> 33;
    return static_cast<uint32_t>(hash ^ (hash >> 32));
}

}  // namespace

ContentDigest DigestOf(std::span<const uint8_t> bytes) {
    // An empty input gives no pages. The page hashes are laid out low byte first and hashed as one
    // string, so the whole hash needs no second pass over bytes.
    ContentDigest digest{bytes.size(), 0, {}};
    for (size_t start = 0; start < bytes.size(); start += kDigestPageSize)
        digest.pages.push_back(PageHash(bytes.subspan(start, std::min(kDigestPageSize, bytes.size() - start))));
    std::vector<uint8_t> pageBytes;
    for (uint32_t page : digest.pages)
        for (int shift = 0; shift < 32; shift += 8) pageBytes.push_back(uint8_t(page >> shift));
    digest.hash = Fnv1a(pageBytes);
    return digest;
}

bool HoldsDigested(std::span<const uint8_t> bytes, const ContentDigest& digest) {
    // The size is compared first, so a size mismatch skips the hashing.
    return bytes.size() == digest.size && DigestOf(bytes).hash == digest.hash;
}

bool IsMixOf(std::span<const uint8_t> bytes, std::span<const uint8_t> before, const ContentDigest& after) {
    const size_t shortest = std::min<uint64_t>(before.size(), after.size);
    const size_t longest = std::max<uint64_t>(before.size(), after.size);
    if (bytes.size() < shortest || bytes.size() > longest) return false;
    const auto sameAsBefore = [&](size_t start, size_t end) {
        return start == end || (end <= before.size() && std::equal(bytes.begin() + long(start), bytes.begin() + long(end),
                                                  before.begin() + long(start)));
    };
    for (size_t index = 0; index * kDigestPageSize < bytes.size(); ++index) {
        const size_t start = index * kDigestPageSize;
        const size_t end = std::min(start + kDigestPageSize, bytes.size());
        // Past the end of after, only before can have put a byte.
        const size_t afterEnd = std::clamp<uint64_t>(after.size, start, end);
        if (!sameAsBefore(afterEnd, end)) return false;
        const std::span<const uint8_t> head = bytes.subspan(start, afterEnd - start);
        // The index test comes first so that after.size - start cannot wrap: a page index within
        // after.pages starts inside after.
        const bool isNew = index < after.pages.size() &&
                           head.size() == std::min<uint64_t>(kDigestPageSize, after.size - start) &&
                           PageHash(head) == after.pages[index];
        if (!isNew && !sameAsBefore(start, afterEnd)) return false;
    }
    return true;
}

}  // namespace file
