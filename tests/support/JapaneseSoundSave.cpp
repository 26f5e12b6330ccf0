/*
 * Builds a Japanese-layout save that passes its checks, for tests that need a sound starting
 * point. SoundSave fills an image with Noise (seed 27) and writes player data, a two-member party,
 * the day care, one Hall of Fame team and the boxes. It then recomputes the check byte of each box
 * bank the image reaches, and finally the main data's check through SealMainData. Records come
 * from BoxRecord and PartyRecord, which read the level-5 table through Of. SoundYellowSave and
 * SaveWithBoxesNeverChanged start from SoundSave, change a few bytes and reseal the main data.
 */
#include "support/JapaneseSoundSave.h"

#include <algorithm>

#include "support/FixtureSave.h"

namespace fixture::japanese {

namespace {

constexpr uint8_t kBulbasaur = 0x99, kPikachuSpecies = 0x54;

// Holds the per-species values a level-5 record needs; experience is one byte here, and stats
// holds five one-byte values that PartyRecord widens to two bytes each.
struct Level5 {
    uint8_t species, type1, type2, catchRate;
    uint8_t moves[2], pp[2];
    uint8_t experience;
    uint8_t stats[5];  // max HP, attack, defense, speed, special
};

// BULBASAUR: GRASS/POISON, TACKLE and GROWL; PIKACHU: ELECTRIC,
// THUNDERSHOCK and GROWL; both with DVs and stat experience 0.
constexpr Level5 kLevel5[] = {
    {kBulbasaur, 0x16, 0x03, 45, {33, 45}, {35, 40}, 135, {19, 9, 9, 9, 11}},
    {kPikachuSpecies, 0x17, 0x17, 190, {84, 45}, {30, 40}, 125, {18, 10, 8, 14, 10}},
};

// Any species other than kBulbasaur gets PIKACHU's row.
const Level5& Of(uint8_t species) { return species == kBulbasaur ? kLevel5[0] : kLevel5[1]; }

void Put(std::vector<uint8_t>& image, size_t at, const std::vector<uint8_t>& bytes) {
    std::copy(bytes.begin(), bytes.end(), image.begin() + long(at));
}

// A party member at index (0..5): its list entry, record and names.
void PutPartyMember(std::vector<uint8_t>& image, size_t index, uint8_t species, const std::vector<uint8_t>& nickname) {
    image[kPartySpecies + index] = species;
    Put(image, kPartyRecords + kPartyRecordSize * index, PartyRecord(species));
    Put(image, kPartyOtNames + kNameSlot * index, kSatoshi);
    Put(image, kPartyNicknames + kNameSlot * index, nickname);
}

// A Hall of Fame entry: species, level, nickname, 8 bytes the game leaves 0.
void PutHallOfFameEntry(std::vector<uint8_t>& image, size_t team, size_t entry, uint8_t species,
                        const std::vector<uint8_t>& nickname) {
    // Teams are 0x60 bytes apart and entries 0x10 bytes apart, so team 0's second entry starts
    // 0x10 into kHallOfFame.
    const size_t at = kHallOfFame + 0x60 * team + 0x10 * entry;
    image[at] = species;
    image[at + 1] = 5;
    Put(image, at + 2, nickname);
}

}  // namespace

const std::vector<uint8_t> kSatoshi = {0x8A, 0x93, 0x8B, 0x50, 0x50, 0x50};
const std::vector<uint8_t> kShigeru = {0x8B, 0x08, 0xA6, 0x50, 0x50, 0x50};
const std::vector<uint8_t> kFushigidane = {0x9B, 0x8B, 0x06, 0x0F, 0x97, 0x50};
const std::vector<uint8_t> kPikachu = {0x41, 0x85, 0x90, 0xAE, 0x82, 0x50};

// Boxes come four to a bank: box index 5 lies in kBanks[1], one kBoxSize past its start, and box
// index 3 is the last box of kBanks[0].
size_t BoxSlot(size_t box) { return kBanks[box / 4] + kBoxSize * (box % 4); }

std::vector<uint8_t> BoxRecord(uint8_t species) {
    const Level5& m = Of(species);
    std::vector<uint8_t> r(kBoxRecordSize, 0);
    r[0] = m.species;
    r[2] = m.stats[0];  // HP full
    r[3] = 5;           // box level
    r[5] = m.type1, r[6] = m.type2;
    r[7] = m.catchRate;
    r[8] = m.moves[0], r[9] = m.moves[1];
    r[12] = 0x12, r[13] = 0x34;  // OT ID
    r[16] = m.experience;
    r[29] = m.pp[0], r[30] = m.pp[1];
    return r;
}

std::vector<uint8_t> PartyRecord(uint8_t species) {
    std::vector<uint8_t> r = BoxRecord(species);
    r.push_back(5);  // level
    // The level byte is appended first, then each stat as a zero high byte followed by the table's
    // value, so a party record is eleven bytes longer than a box record.
    for (uint8_t stat : Of(species).stats) r.insert(r.end(), {0, stat});
    return r;
}

void PutBox(std::vector<uint8_t>& image, size_t at, uint8_t count) {
    image[at] = count;
    // Every box member is a BULBASAUR; the species list ends with 0xFF right after count entries,
    // so a count of 0 leaves only 0xFF at its start.
    for (uint8_t i = 0; i < count; ++i) image[at + kBoxSpecies + i] = kBulbasaur;
    image[at + kBoxSpecies + count] = 0xFF;
    for (uint8_t i = 0; i < count; ++i) {
        Put(image, at + kBoxRecords + kBoxRecordSize * i, BoxRecord(kBulbasaur));
        Put(image, at + kBoxOtNames + kNameSlot * i, kSatoshi);
        Put(image, at + kBoxNicknames + kNameSlot * i, kFushigidane);
    }
}

void AddPartyMember(std::vector<uint8_t>& image, uint8_t species, const std::vector<uint8_t>& nickname) {
    // The count byte must already match the members placed, because the new member goes in at that
    // index and the 0xFF terminator moves to one past it.
    const uint8_t count = image[kPartyCount];
    PutPartyMember(image, count, species, nickname);
    image[kPartySpecies + count + 1] = 0xFF;
    image[kPartyCount] = uint8_t(count + 1);
}

uint8_t Complement(const std::vector<uint8_t>& image, size_t first, size_t last) {
    uint8_t sum = 0;
    // The range is inclusive at both ends and the sum wraps modulo 256; a sum of 0x12 gives 0xED.
    for (size_t i = first; i <= last; ++i) sum = uint8_t(sum + image[i]);
    return uint8_t(~sum);
}

void SealMainData(std::vector<uint8_t>& image) { image[kChecksumByte] = Complement(image, kChecksumFirst, kChecksumLast); }

uint8_t BankByteAfterAWrite(const std::vector<uint8_t>& image, size_t bank, uint8_t old) {
    uint8_t sum = old;
    // The sum starts from old, then adds the bank's bytes from kBanks[bank] up to but not
    // including kBankBytes[bank], where the check byte itself sits; 255 minus the eight-bit sum
    // equals its complement.
    for (size_t i = kBanks[bank]; i < kBankBytes[bank]; ++i) sum = uint8_t(sum + image[i]);
    return uint8_t(255 - sum);
}

std::vector<uint8_t> SoundSave(size_t size) {
    std::vector<uint8_t> image = Noise(size, 27);
    Put(image, kPlayerName, kSatoshi);
    Put(image, kRivalName, kShigeru);
    image[kPlayerId] = 0x12, image[kPlayerId + 1] = 0x34;
    image[kMoney] = 0x00, image[kMoney + 1] = 0x30, image[kMoney + 2] = 0x00;  // 3000
    image[kCoins] = 0x00, image[kCoins + 1] = 0x50;                             // 50
    image[kBadges] = 0x01;                                                       // the first badge
    image[kOptions] = 0x03;                                                      // MEDIUM text
    image[kBag] = 1, image[kBag + 1] = 0x14, image[kBag + 2] = 5, image[kBag + 3] = 0xFF;  // 5 POTIONs
    image[kPcItems] = 0, image[kPcItems + 1] = 0xFF;
    const uint8_t playTime[5] = {3, 0, 25, 40, 9};
    std::copy(playTime, playTime + 5, &image[kPlayTime]);
    // BULBASAUR (dex 1) and PIKACHU (dex 25) owned and seen; nothing past dex 151.
    std::fill(&image[kDexOwned], &image[kDexOwned + 19], 0);
    std::fill(&image[kDexSeen], &image[kDexSeen + 19], 0);
    // Dex number n is bit (n-1) mod 8 of byte (n-1)/8, so dex 1 is bit 0 of byte 0 and dex 25 is
    // bit 0 of byte 3.
    for (size_t flags : {kDexOwned, kDexSeen}) image[flags] = 0x01, image[flags + 3] = 0x01;
    std::fill(&image[kYellowBlockFirst], &image[kYellowBlockLast + 1], 0);  // Red/Green leave Yellow's block zero
    image[kPlayerStarter] = kBulbasaur;

    image[kPartyCount] = 2;
    PutPartyMember(image, 0, kBulbasaur, kFushigidane);
    PutPartyMember(image, 1, kPikachuSpecies, kPikachu);
    image[kPartySpecies + 2] = 0xFF;

    image[kDaycareInUse] = 1;
    Put(image, kDaycareNickname, kPikachu);
    Put(image, kDaycareOtName, kSatoshi);
    Put(image, kDaycareRecord, BoxRecord(kPikachuSpecies));

    // All 50 teams of 0x60 bytes are zeroed first, so every other team, and the bytes that each
    // written entry leaves unset, read 0.
    std::fill(&image[kHallOfFame], &image[kHallOfFame + 50 * 0x60], 0);
    image[kHallOfFameCount] = 1;
    PutHallOfFameEntry(image, 0, 0, kBulbasaur, kFushigidane);
    PutHallOfFameEntry(image, 0, 1, kPikachuSpecies, kPikachu);
    image[kHallOfFame + 0x20] = 0xFF;  // after the team's last member

    image[kCurrentBox] = 0x80;  // box 1, boxes changed once
    PutBox(image, kCurrentBoxData, 0);
    for (size_t box = 0; box < 8; ++box)
        if (image.size() > kBankBytes[box / 4]) PutBox(image, BoxSlot(box), box == 7 ? 29 : 0);
    for (size_t bank = 0; bank < 2; ++bank)
        if (image.size() > kBankBytes[bank]) image[kBankBytes[bank]] = BankByteAfterAWrite(image, bank, image[kBankBytes[bank]]);
    // The main data is sealed last, after every other write in this function.
    SealMainData(image);
    return image;
}

std::vector<uint8_t> SoundYellowSave() {
    std::vector<uint8_t> image = SoundSave();
    // Only the main data check is recomputed after these changes.
    image[kPikachuHappiness] = 90;
    image[kPikachuMood] = 128;
    image[kPlayerStarter] = kPikachuSpecies;
    SealMainData(image);
    return image;
}

std::vector<uint8_t> SaveWithBoxesNeverChanged() {
    std::vector<uint8_t> image = SoundSave();
    image[kCurrentBox] = 0x00;
    // An older game's boxes: box 5 holds 4 members the first change wipes.
    PutBox(image, BoxSlot(4), 4);
    SealMainData(image);
    return image;
}

}  // namespace fixture::japanese
