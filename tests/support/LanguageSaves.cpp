#include "support/LanguageSaves.h"

#include <algorithm>

#include "support/SoundSave.h"

namespace fixture::european {

const std::vector<uint8_t> kKaefer = {0x8A, 0xC0, 0x85, 0x84, 0x91};
const std::vector<uint8_t> kGlurak = {0x86, 0x8B, 0x94, 0x91, 0x80, 0x8A};
const std::vector<uint8_t> kLeo = {0x8B, 0xBC, 0xAE};
const std::vector<uint8_t> kPena = {0x8F, 0x84, 0xCA, 0x80};
const std::vector<uint8_t> kFalo = {0x85, 0x80, 0x8B, 0xCB};

std::vector<uint8_t> CharizardRecord() {
    std::vector<uint8_t> r(44, 0);
    r[0] = 0xB4;               // CHARIZARD's species byte
    r[2] = 22;                 // HP full
    r[3] = 5;                  // box level
    r[5] = 0x14, r[6] = 0x02;  // FIRE, FLYING
    r[7] = 45;                 // catch rate
    r[8] = 10, r[9] = 45;      // SCRATCH, GROWL
    r[12] = 0x12, r[13] = 0x34;
    r[16] = 135;
    r[29] = 35, r[30] = 40;    // their full PP
    r[33] = 5;                 // level
    const uint8_t stats[5] = {22, 13, 12, 15, 13};
    for (size_t s = 0; s < 5; ++s) r[35 + 2 * s] = stats[s];
    return r;
}

std::vector<uint8_t> SaveWithCharizard(const std::vector<uint8_t>& nickname) {
    std::vector<uint8_t> image = SoundSave();
    // BULBA goes second, as the party's second member.
    image[0x2F2C] = 2;
    image[0x2F2D] = 0xB4, image[0x2F2E] = 0x99, image[0x2F2F] = 0xFF;
    std::copy(&image[kFirstRecord], &image[kFirstRecord + 44], &image[kFirstRecord + 44]);
    std::copy(&image[kFirstOtName], &image[kFirstOtName + kNameSlot], &image[kFirstOtName + kNameSlot]);
    std::copy(&image[kFirstNickname], &image[kFirstNickname + kNameSlot], &image[kFirstNickname + kNameSlot]);
    const std::vector<uint8_t> record = CharizardRecord();
    std::copy(record.begin(), record.end(), &image[kFirstRecord]);
    std::fill(&image[kFirstNickname], &image[kFirstNickname + kNameSlot], 0x50);
    std::copy(nickname.begin(), nickname.end(), &image[kFirstNickname]);
    image[0x25A3] |= 0x20, image[0x25B6] |= 0x20;  // dex 6 owned and seen
    // A Hall of Fame entry: species, level, the nickname's 11 bytes, 3 the
    // game leaves 0; the team's end after it.
    std::fill(&image[0x0598], &image[0x0598 + 0x60], 0);
    image[0x0598] = 0xB4, image[0x0599] = 5;
    std::copy(&image[kFirstNickname], &image[kFirstNickname + kNameSlot], &image[0x059A]);
    image[0x05A8] = 0xFF;
    image[0x284E] = 1;
    SealMainData(image);
    return image;
}

}  // namespace fixture::european
