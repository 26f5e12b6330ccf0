#include "file/WriteCopyName.h"

#include <cstdint>

namespace file {

namespace {

constexpr std::string_view kSuffix = ".quorvane-new";

// FNV-1a: a hash to tell names apart, not to resist anyone choosing them.
uint64_t HashOf(std::string_view name) {
    uint64_t hash = 0xcbf29ce484222325u;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3u;
    }
    return hash;
}

std::string Hex(uint64_t value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex(16, '0');
    for (size_t i = hex.size(); i-- > 0; value >>= 4) hex[i] = kDigits[value & 0xF];
    return hex;
}

}  // namespace

std::string WriteCopyName(std::string_view name, size_t nameMax) {
    std::string whole = "." + std::string(name) + std::string(kSuffix);
    if (whole.size() <= nameMax) return whole;
    // Only names too long for the whole form get a hash. A shorter name could
    // give the same copy name only by being the kept beginning followed by
    // this very hash: not something a user names a save by chance.
    std::string tail = "." + Hex(HashOf(name)) + std::string(kSuffix);
    size_t room = nameMax > tail.size() + 1 ? nameMax - tail.size() - 1 : 0;
    return "." + std::string(name.substr(0, room)) + tail;
}

}  // namespace file
