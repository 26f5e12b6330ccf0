/*
 * Builds the sound save over MakeSave's image by writing each field at the international layout's
 * offsets, and offers helpers that lay boxes, add party members and nicknames. Any helper that
 * edits an image leaves it unsealed; the builders end with SealBanks and SealMainData so both
 * checksums cover the final bytes.
 */
#include "support/SoundSave.h"

#include <algorithm>

#include "support/FixtureSave.h"

namespace fixture {

namespace {

// The sum wraps at 8 bits and last is included: bytes 0xFF and 0x02 sum to 0x01, giving 0xFE.
uint8_t Complement(const std::vector<uint8_t>& image, size_t first, size_t last) {
    uint8_t sum = 0;
    for (size_t i = first; i <= last; ++i) sum = uint8_t(sum + image[i]);
    return uint8_t(~sum);
}

// Byte 10 is forced to 0x50 so the 11-byte slot always ends with a terminator.
void PutName(std::vector<uint8_t>& image, size_t at, const char* text) {
    std::vector<uint8_t> name = GameName(text);
    std::copy(name.begin(), name.end(), &image[at]);
    image[at + 10] = 0x50;
}

}  // namespace

// Only byte 0 follows species; every other field is BULBASAUR's.
std::vector<uint8_t> SoundBoxRecord(uint8_t species) {
    std::vector<uint8_t> r(33, 0);
    r[0] = species;
    // HP is big-endian: 0x00 0x13 is 19.
    r[1] = 0, r[2] = 19;          // HP
    r[3] = 5;                     // box level
    r[5] = 0x16, r[6] = 0x03;     // GRASS, POISON
    r[7] = 45;                    // catch rate
    r[8] = 33, r[9] = 45;         // TACKLE, GROWL
    r[12] = 0x12, r[13] = 0x34;   // OT ID 4660
    r[16] = 135;                  // experience of level 5, medium slow
    r[29] = 35, r[30] = 40;       // full PP
    return r;
}

// Within a block the species list starts at +1 and ends with 0xFF right after the last, records
// start at +0x16 every 33 bytes, OT names at +0x2AA and nicknames at +0x386 every 11. At 20
// members records end exactly at 0x16 + 660 = 0x2AA and nicknames at 0x386 + 220 = 0x462, the
// block size. A count of 0 writes only 0 and the 0xFF, formatting an empty box.
void PutBox(std::vector<uint8_t>& image, size_t at, uint8_t count) {
    image[at] = count;
    for (uint8_t i = 0; i < count; ++i) image[at + 1 + i] = 0x99;
    image[at + 1 + count] = 0xFF;
    const std::vector<uint8_t> record = SoundBoxRecord();
    for (uint8_t i = 0; i < count; ++i) {
        std::copy(record.begin(), record.end(), &image[at + 0x16 + 33 * i]);
        PutName(image, at + 0x2AA + 11 * i, "ASH");
        PutName(image, at + 0x386 + 11 * i, "BULBA");
    }
}

// Expects fewer than 6 members. With one member, record 0 is copied to 0x2F60, its species to
// 0x2F2E, the 0xFF moves to 0x2F2F, and names go to 0x3047 and 0x3089.
void AddPartyMember(std::vector<uint8_t>& image, const char* nickname) {
    const uint8_t count = image[0x2F2C];
    std::copy(&image[0x2F34], &image[0x2F34 + 44], &image[0x2F34 + 44 * count]);
    image[0x2F2D + count] = image[0x2F2D];
    image[0x2F2D + count + 1] = 0xFF;
    image[0x2F2C] = uint8_t(count + 1);
    PutName(image, 0x303C + 11 * count, "ASH");
    PutName(image, 0x307E + 11 * count, nickname);
}

void AddPartyMember(std::vector<uint8_t>& image, const std::vector<uint8_t>& nickname) {
    AddPartyMember(image, "");
    // The new member is the last one, at index count - 1.
    PutPartyNickname(image, size_t(image[0x2F2C] - 1), nickname);
}

const std::vector<uint8_t> kBulbizarre = {0x81, 0x94, 0x8B, 0x81, 0x88, 0x99, 0x80, 0x91, 0x91, 0x84};
const std::vector<uint8_t> kBebe = {0x81, 0xBC, 0xA1, 0xBC};
const std::vector<uint8_t> kKaefer = {0x8A, 0xC0, 0x85, 0x84, 0x91};
const std::vector<uint8_t> kNandu = {0xCA, 0x80, 0x8D, 0x83, 0xCE};
const std::vector<uint8_t> kCitta = {0x82, 0x88, 0x93, 0x93, 0xBE};

// The nickname must fit the 11-byte slot; kBulbizarre's 10 bytes keep one 0x50 after them.
void PutPartyNickname(std::vector<uint8_t>& image, size_t index, const std::vector<uint8_t>& nickname) {
    const size_t at = 0x307E + 11 * index;
    std::fill(&image[at], &image[at + 11], 0x50);
    std::copy(nickname.begin(), nickname.end(), &image[at]);
}

std::vector<uint8_t> SoundSaveOfLanguage(const std::string& variant) {
    std::vector<uint8_t> image = SoundSave();
    if (variant == "french") {
        PutPartyNickname(image, 0, kBulbizarre);
        AddPartyMember(image, kBebe);
    } else if (variant == "german") {
        PutPartyNickname(image, 0, kKaefer);
    } else if (variant == "spanish") {
        PutPartyNickname(image, 0, kNandu);
    } else if (variant == "italian") {
        PutPartyNickname(image, 0, kCitta);
    } else {
        return {};
    }
    SealMainData(image);
    return image;
}

// 0x4462, 0x48C4 and 0x4D26 are the first bank plus 1, 2 and 3 times the 0x462-byte box size.
void PutBoxesOfThreeSevenAndTwenty(std::vector<uint8_t>& image) {
    PutBox(image, 0x4462, 3);
    PutBox(image, 0x48C4, 7);
    PutBox(image, 0x4D26, 20);
}

std::vector<uint8_t> PartyOfThreeAndBoxes() {
    std::vector<uint8_t> image = SoundSave();
    PutBoxesOfThreeSevenAndTwenty(image);
    AddPartyMember(image, "IVY");
    AddPartyMember(image, "VENUS");
    SealBanks(image);
    SealMainData(image);
    return image;
}

// The checksum byte sits just past its own range.
void SealMainData(std::vector<uint8_t>& image) { image[0x3523] = Complement(image, 0x2598, 0x3522); }

// Six boxes of 0x462 bytes fill 0x1A4C bytes, so the whole-bank sum ends just before its byte at
// +0x1A4C and the six per-box bytes follow at +0x1A4D..+0x1A52. A bank is skipped when the image
// is too short to reach +0x1A52.
void SealBanks(std::vector<uint8_t>& image) {
    for (size_t bank : {0x4000, 0x6000}) {
        if (image.size() < bank + 0x1A53) continue;
        image[bank + 0x1A4C] = Complement(image, bank, bank + 0x1A4B);
        for (size_t k = 0; k < 6; ++k) image[bank + 0x1A4D + k] = Complement(image, bank + 0x462 * k, bank + 0x462 * k + 0x461);
    }
}

std::vector<uint8_t> SoundSave(size_t size) {
    Member bulbasaur;
    bulbasaur.currentHp = 19;
    bulbasaur.maxHp = 19;
    bulbasaur.attack = 9, bulbasaur.defense = 9, bulbasaur.speed = 9, bulbasaur.special = 11;
    std::vector<uint8_t> image = MakeSave({bulbasaur}, size, 7);
    const std::vector<uint8_t> record = SoundBoxRecord();
    std::copy(record.begin(), record.end(), &image[0x2F34]);  // the party record's first 33 bytes
    image[0x2F2D + 1] = 0xFF;                                 // the party list's end
    PutName(image, 0x303C, "ASH");
    PutName(image, 0x307E, "BULBA");

    PutName(image, 0x2598, "ASH");
    PutName(image, 0x25F6, "GARY");
    image[0x2605] = 0x12, image[0x2606] = 0x34;
    // The money is stored as binary-coded decimal, so 0x00 0x30 0x00 reads 003000; the coins below
    // read 0050 the same way.
    image[0x25F3] = 0x00, image[0x25F4] = 0x30, image[0x25F5] = 0x00;  // 3000
    image[0x2850] = 0x00, image[0x2851] = 0x50;                         // 50
    image[0x2602] = 0x01;                                               // BOULDERBADGE
    image[0x2601] = 0x03;                                               // MEDIUM text
    image[0x25C9] = 1, image[0x25CA] = 0x14, image[0x25CB] = 5, image[0x25CC] = 0xFF;  // 5 POTIONs
    image[0x27E6] = 0, image[0x27E7] = 0xFF;
    const uint8_t playTime[5] = {12, 0, 34, 56, 7};
    std::copy(playTime, playTime + 5, &image[0x2CED]);
    image[0x25A3] |= 0x01, image[0x25B6] |= 0x01;  // BULBASAUR owned and seen
    image[0x25B5] &= 0x7F, image[0x25C8] &= 0x7F;  // no dex 152
    image[0x2CF4] = 0;     // nobody at the Day Care
    image[0x284E] = 0;     // never in the Hall of Fame
    std::fill(&image[0x26DC], &image[0x275C], 0);  // Red/Blue leave Yellow's block zero
    image[0x29C3] = 0x99;                           // a Red/Blue starter
    image[0x284C] = 0x80;  // box 1, boxes changed once
    // The current box's working copy is formatted empty, matching box 1 being current.
    PutBox(image, 0x30C0, 0);
    // Banks are formatted under the same length test SealBanks uses.
    for (size_t bank : {0x4000, 0x6000})
        if (image.size() >= bank + 0x1A53)
            for (size_t k = 0; k < 6; ++k) PutBox(image, bank + 0x462 * k, 0);
    // Sealing comes last because every write above falls inside one of the summed ranges.
    SealBanks(image);
    SealMainData(image);
    return image;
}

}  // namespace fixture
