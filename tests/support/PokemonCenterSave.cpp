#include "support/PokemonCenterSave.h"

#include "support/SoundSave.h"

namespace fixture {

namespace {

// Party record i's bytes: the record at 0x2F34 + 44 i; HP at +1, status at
// +4, the PP bytes of moves 1 to 4 at +0x1D, top 2 bits the PP Ups.
constexpr size_t Record(size_t i) { return 0x2F34 + 44 * i; }
constexpr size_t kHp = 1, kStatus = 4, kPp = 0x1D;

}  // namespace

std::vector<uint8_t> WoundedParty() {
    std::vector<uint8_t> image = SoundSave();
    AddPartyMember(image, "IVY");
    AddPartyMember(image, "VENUS");
    image[Record(0) + kHp] = 0x00, image[Record(0) + kHp + 1] = 7;
    image[Record(0) + kStatus] = 0x08;          // PSN
    image[Record(0) + kPp] = 0xC0 | 10;         // TACKLE: 3 Ups, 10 left
    image[Record(0) + kPp + 1] = 12;            // GROWL: no Up, 12 left
    image[Record(1) + kHp] = 0x00, image[Record(1) + kHp + 1] = 0;
    image[Record(1) + kPp] = 0x40 | 0;          // TACKLE: 1 Up, none left
    image[Record(2) + kStatus] = 0x03;          // asleep, 3 turns
    image[Record(2) + kPp + 1] = 0x80 | 20;     // GROWL: 2 Ups, 20 left
    SealMainData(image);
    return image;
}

std::vector<uint8_t> WoundedPartyHealed() {
    std::vector<uint8_t> image = WoundedParty();
    image[Record(0) + kHp + 1] = 19;
    image[Record(0) + kStatus] = 0;
    image[Record(0) + kPp] = 0xC0 | 56;
    image[Record(0) + kPp + 1] = 40;
    image[Record(1) + kHp + 1] = 19;
    image[Record(1) + kPp] = 0x40 | 42;
    image[Record(2) + kStatus] = 0;
    image[Record(2) + kPp + 1] = 0x80 | 54;
    SealMainData(image);
    return image;
}

}  // namespace fixture
