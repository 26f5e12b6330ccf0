#pragma once
#include <cstdint>

// The options byte of the main data, field by field.
namespace save {

// Frames the game waits per letter, as its options menu writes them; 0
// prints at once, any other value is taken as a frame count.
enum TextSpeed : uint8_t { kTextFast = 1, kTextMedium = 3, kTextSlow = 5 };
constexpr uint8_t kMostTextFrames = 15;

// Yellow's sound setting; Red and Blue leave 0.
enum class Sound : uint8_t { Mono, Earphone1, Earphone2, Earphone3 };
constexpr uint8_t kSoundCount = 4;

struct Options {
    uint8_t textFrames = kTextMedium;  // bits 0-3
    Sound sound = Sound::Mono;         // bits 4-5
    bool battleStyleSet = false;       // bit 6: SET rather than SHIFT
    bool animationOff = false;         // bit 7
    bool operator==(const Options&) const = default;
};

constexpr Options OptionsOf(uint8_t byte) {
    return {uint8_t(byte & 0x0F), Sound((byte >> 4) & 0x03), (byte & 0x40) != 0, (byte & 0x80) != 0};
}

// options as the byte keeps them; textFrames above 15 keeps only its low bits.
constexpr uint8_t ByteOf(const Options& options) {
    return uint8_t((options.textFrames & 0x0F) | uint8_t(options.sound) << 4 | (options.battleStyleSet ? 0x40 : 0) |
                   (options.animationOff ? 0x80 : 0));
}

}  // namespace save
