#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace file {

// FNV-1a, 64 bits: tells apart paths and contents that nobody chose to
// collide; it resists no one who does.
inline uint64_t Fnv1a(std::span<const uint8_t> bytes) {
    uint64_t hash = 0xcbf29ce484222325u;
    for (uint8_t byte : bytes) {
        hash ^= byte;
        hash *= 0x100000001b3u;
    }
    return hash;
}

inline uint64_t Fnv1a(std::string_view text) {
    return Fnv1a({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

// The hash as 16 lower-case hex digits.
inline std::string HexOf(uint64_t value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex(16, '0');
    for (size_t i = hex.size(); i-- > 0; value >>= 4) hex[i] = kDigits[value & 0xF];
    return hex;
}

}  // namespace file
