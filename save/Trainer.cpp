/*
 * Moves the trainer's fields and Yellow's Pikachu bytes between a save image and plain structs,
 * each at the offset the layout gives; reads and writes go field by field in the same order, byte
 * for byte.
 */
#include "save/Trainer.h"

#include <algorithm>

#include "save/BigEndian.h"
#include "save/NameSlotBytes.h"

namespace save {

namespace {

// Copies N raw bytes with no decoding: money and coins stay BCD, and play time is split into its
// fields by the caller; offset + N must lie within image.
template <size_t N>
std::array<uint8_t, N> BytesAt(std::span<const uint8_t> image, size_t offset) {
    std::array<uint8_t, N> bytes;
    std::copy_n(&image[offset], N, bytes.begin());
    return bytes;
}

template <size_t N>
void PutBytes(std::span<uint8_t> image, size_t offset, const std::array<uint8_t, N>& bytes) {
    std::copy(bytes.begin(), bytes.end(), &image[offset]);
}

}  // namespace

Trainer ReadTrainer(std::span<const uint8_t> image, const SaveLayout& layout) {
    Trainer t;
    t.name = ReadNameSlot(&image[layout.playerName], layout.nameSlot);
    t.id = uint16_t(Read16(&image[layout.playerId]));
    t.money = BytesAt<3>(image, layout.money);
    t.coins = BytesAt<2>(image, layout.coins);
    t.badges = image[layout.badges];
    t.rival = ReadNameSlot(&image[layout.rivalName], layout.nameSlot);
    t.options = image[layout.options];
    const auto time = BytesAt<5>(image, layout.playTime);
    // The five play-time bytes lie in stored order: hours, maxed, minutes, seconds, frames;
    // WriteTrainer puts them back in that order.
    t.playTime = {time[0], time[1], time[2], time[3], time[4]};
    return t;
}

void WriteTrainer(std::span<uint8_t> image, const SaveLayout& layout, const Trainer& t) {
    // Each field goes back at the offset ReadTrainer took it from, so layout must be the one the
    // image was read with.
    WriteNameSlot(&image[layout.playerName], layout.nameSlot, t.name);
    Write16(&image[layout.playerId], t.id);
    PutBytes(image, layout.money, t.money);
    PutBytes(image, layout.coins, t.coins);
    image[layout.badges] = t.badges;
    WriteNameSlot(&image[layout.rivalName], layout.nameSlot, t.rival);
    image[layout.options] = t.options;
    const PlayTime& p = t.playTime;
    PutBytes(image, layout.playTime, std::array<uint8_t, 5>{p.hours, p.maxed, p.minutes, p.seconds, p.frames});
}

Pikachu ReadPikachu(std::span<const uint8_t> image, const SaveLayout& layout) {
    return {image[layout.pikachuHappiness], image[layout.pikachuMood]};
}

void WritePikachu(std::span<uint8_t> image, const SaveLayout& layout, const Pikachu& p) {
    image[layout.pikachuHappiness] = p.happiness;
    image[layout.pikachuMood] = p.mood;
}

}  // namespace save
