#include "save/Trainer.h"

#include <algorithm>

#include "save/BigEndian.h"
#include "save/SaveLayout.h"

namespace save {

namespace {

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

Trainer ReadTrainer(std::span<const uint8_t> image) {
    Trainer t;
    t.name = BytesAt<kNameSlotSize>(image, kPlayerNameOffset);
    t.id = uint16_t(Read16(&image[kPlayerIdOffset]));
    t.money = BytesAt<3>(image, kMoneyOffset);
    t.coins = BytesAt<2>(image, kCoinsOffset);
    t.badges = image[kBadgesOffset];
    t.rival = BytesAt<kNameSlotSize>(image, kRivalNameOffset);
    t.options = image[kOptionsOffset];
    const auto time = BytesAt<5>(image, kPlayTimeOffset);
    t.playTime = {time[0], time[1], time[2], time[3], time[4]};
    return t;
}

void WriteTrainer(std::span<uint8_t> image, const Trainer& t) {
    PutBytes(image, kPlayerNameOffset, t.name);
    Write16(&image[kPlayerIdOffset], t.id);
    PutBytes(image, kMoneyOffset, t.money);
    PutBytes(image, kCoinsOffset, t.coins);
    image[kBadgesOffset] = t.badges;
    PutBytes(image, kRivalNameOffset, t.rival);
    image[kOptionsOffset] = t.options;
    const PlayTime& p = t.playTime;
    PutBytes(image, kPlayTimeOffset, std::array<uint8_t, 5>{p.hours, p.maxed, p.minutes, p.seconds, p.frames});
}

Pikachu ReadPikachu(std::span<const uint8_t> image) {
    return {image[kPikachuHappinessOffset], image[kPikachuMoodOffset]};
}

void WritePikachu(std::span<uint8_t> image, const Pikachu& p) {
    image[kPikachuHappinessOffset] = p.happiness;
    image[kPikachuMoodOffset] = p.mood;
}

}  // namespace save
