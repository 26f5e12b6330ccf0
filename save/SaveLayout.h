#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "game/Language.h"
#include "save/RecordLayout.h"

// Where things lie in a battery save of the games. They come in two
// layouts: the international one, which the English, French, German,
// Spanish and Italian games share byte for byte, and the Japanese one, whose
// names of 6 bytes move everything after the player's name and whose PC
// keeps 8 boxes of 30. Each layout is data: every rule reads where a thing
// lies, and how many of it there are, from the layout of the save at hand.
// Red, Blue and Yellow share a layout; Yellow only keeps more in a block the
// others leave zero.
namespace save {

constexpr size_t kMostSaveSize = 50000;  // the most the image holds
constexpr size_t kGameSaveSize = 32768;  // the cartridge's battery RAM, which the games write whole
constexpr uint8_t kListEnd = 0xFF;      // ends the species and item lists

// What both layouts keep alike.
constexpr uint8_t kMostPartyCount = 6;
constexpr uint8_t kBagCapacity = 20;
constexpr uint8_t kPcItemsCapacity = 50;
// The Hall of Fame, in bank 0: 50 teams of 6 entries, no checksum. An
// entry is the species, the level, the nickname's slot and bytes the game
// leaves 0 up to its 16.
constexpr uint16_t kHallOfFameOffset = 0x0598;
constexpr uint8_t kHallOfFameTeams = 50;
constexpr size_t kHallOfFameTeamSize = 0x60;
constexpr size_t kHallOfFameEntrySize = 0x10;
// The PC boxes lie in banks 2 and 3, half of them in each.
constexpr uint8_t kBoxBanks = 2;
constexpr uint8_t kHasChangedBoxes = 0x80;  // in the current box byte, beside the box number
constexpr uint8_t kBoxNumberMask = 0x7F;

// A party block and a box block share one layout: count, species list ended
// by 0xFF, records, OT names, nicknames.
struct MemberListShape {
    uint8_t capacity;   // 6 for the party, a box's capacity for a box
    size_t recordSize;  // a party record, or a box record
    size_t nameSize;    // the layout's name slot

    bool operator==(const MemberListShape&) const = default;
};

constexpr size_t BlockSize(MemberListShape shape) {
    return 1 + (shape.capacity + 1) + shape.capacity * (shape.recordSize + 2 * shape.nameSize);
}

// Where each part of a member list lies within its block.
struct MemberListOffsets {
    size_t list, records, otNames, nicknames;
};
constexpr MemberListOffsets OffsetsOf(MemberListShape s) {
    MemberListOffsets o{};
    o.list = 1;
    o.records = o.list + s.capacity + 1;
    o.otNames = o.records + s.capacity * s.recordSize;
    o.nicknames = o.otNames + s.capacity * s.nameSize;
    return o;
}

enum class LayoutKind : uint8_t { International, Japanese };

// The layout the games of a language lay their saves out in.
constexpr LayoutKind LayoutKindOf(game::Language language) {
    return language == game::Language::Japanese ? LayoutKind::Japanese : LayoutKind::International;
}

// What the game writes after the boxes of a bank, every time it writes a
// box into that bank.
enum class BankSums : uint8_t {
    // A checksum over the bank's boxes, then one over each box.
    AllBoxesThenEachBox,
    // One byte over the bank's boxes and that byte's own old value, the
    // Japanese games summing one byte too many: 255 - (boxes + old) mod 256.
    // No code of the games reads it.
    BoxesAndItsOldByte,
};

struct SaveLayout {
    LayoutKind kind;
    // Every name (the player's, the rival's, nicknames, OT names) lies in a
    // slot of this many bytes: its characters, then 0x50.
    size_t nameSlot;
    // The most characters the naming screen takes for the player and the rival.
    uint8_t trainerNameLength;

    // The main data: checksumFirst..checksumLast, summed into checksumByte.
    uint16_t checksumFirst, checksumLast, checksumByte;
    uint16_t playerName;
    uint16_t dexOwned, dexSeen;  // a bit per dex number each
    uint16_t bag;                // count, 20 pairs, end mark
    uint16_t money;              // 3 bytes BCD
    uint16_t rivalName;
    uint16_t options, badges;
    uint16_t playerId;           // 16-bit
    uint16_t yellowBlockFirst, yellowBlockLast;  // zero in Red/Blue, Pikachu's in Yellow
    uint16_t pikachuHappiness, pikachuMood;
    uint16_t pcItems;            // count, 50 pairs, end mark
    uint16_t currentBox;         // bits 0-6 the box number, bit 7 "has changed boxes"
    uint16_t hallOfFameCount;
    uint16_t coins;              // 2 bytes BCD
    uint16_t playerStarter;
    uint16_t playTime;           // hours, maxed, minutes, seconds, frames
    uint16_t daycareInUse, daycareNickname, daycareOtName, daycareRecord;  // the record a box record
    uint16_t party;              // the party block
    uint16_t currentBoxData;     // the current box's block

    // The PC: boxCount boxes of boxCapacity, half in each bank.
    uint8_t boxCount, boxCapacity;
    std::array<uint16_t, kBoxBanks> banks;
    BankSums bankSums;

    // The most characters of a nickname or an OT name.
    constexpr uint8_t NameLength() const { return uint8_t(nameSlot - 1); }
    // The bytes of a Hall of Fame entry after its nickname's slot.
    constexpr size_t HallOfFameUnused() const { return kHallOfFameEntrySize - 2 - nameSlot; }

    constexpr MemberListShape PartyShape() const { return {kMostPartyCount, record::kPartyRecordSize, nameSlot}; }
    constexpr MemberListShape BoxShape() const { return {boxCapacity, record::kBoxRecordSize, nameSlot}; }
    constexpr size_t PartySize() const { return BlockSize(PartyShape()); }
    constexpr size_t BoxSize() const { return BlockSize(BoxShape()); }
    // Where the party's records and names start, member index (0..5) at index.
    constexpr size_t PartyRecordAt(uint8_t index) const {
        return party + OffsetsOf(PartyShape()).records + record::kPartyRecordSize * index;
    }
    constexpr size_t PartyOtNameAt(uint8_t index) const { return party + OffsetsOf(PartyShape()).otNames + nameSlot * index; }
    constexpr size_t PartyNicknameAt(uint8_t index) const {
        return party + OffsetsOf(PartyShape()).nicknames + nameSlot * index;
    }
    constexpr size_t PartySpeciesAt(uint8_t index) const { return party + OffsetsOf(PartyShape()).list + index; }

    // The smallest file that holds the main data and its checksum.
    constexpr size_t MinSize() const { return size_t(checksumByte) + 1; }

    // Boxes are numbered 0..boxCount-1 (BOX 1 and on).
    constexpr uint8_t BoxesPerBank() const { return uint8_t(boxCount / kBoxBanks); }
    constexpr uint8_t BankOfBox(uint8_t box) const { return uint8_t(box / BoxesPerBank()); }
    constexpr size_t BoxSlotAt(uint8_t box) const { return banks[BankOfBox(box)] + BoxSize() * (box % BoxesPerBank()); }
    constexpr size_t BankChecksumAt(uint8_t bank) const { return banks[bank] + BoxesPerBank() * BoxSize(); }
    // A box's own checksum, in a layout that keeps one (AllBoxesThenEachBox).
    constexpr size_t BoxChecksumAt(uint8_t box) const {
        return BankChecksumAt(BankOfBox(box)) + 1 + box % BoxesPerBank();
    }
    // One past a bank's last checksum byte: a file shorter than that has no such bank.
    constexpr size_t BankEnd(uint8_t bank) const {
        return BankChecksumAt(bank) + 1 + (bankSums == BankSums::AllBoxesThenEachBox ? BoxesPerBank() : 0);
    }
};

inline constexpr SaveLayout kInternational{
    .kind = LayoutKind::International,
    .nameSlot = 11,
    .trainerNameLength = 7,
    .checksumFirst = 0x2598,
    .checksumLast = 0x3522,
    .checksumByte = 0x3523,
    .playerName = 0x2598,
    .dexOwned = 0x25A3,
    .dexSeen = 0x25B6,
    .bag = 0x25C9,
    .money = 0x25F3,
    .rivalName = 0x25F6,
    .options = 0x2601,
    .badges = 0x2602,
    .playerId = 0x2605,
    .yellowBlockFirst = 0x26DC,
    .yellowBlockLast = 0x275B,
    .pikachuHappiness = 0x271C,
    .pikachuMood = 0x271D,
    .pcItems = 0x27E6,
    .currentBox = 0x284C,
    .hallOfFameCount = 0x284E,
    .coins = 0x2850,
    .playerStarter = 0x29C3,
    .playTime = 0x2CED,
    .daycareInUse = 0x2CF4,
    .daycareNickname = 0x2CF5,
    .daycareOtName = 0x2D00,
    .daycareRecord = 0x2D0B,
    .party = 0x2F2C,
    .currentBoxData = 0x30C0,
    .boxCount = 12,
    .boxCapacity = 20,
    .banks = {0x4000, 0x6000},
    .bankSums = BankSums::AllBoxesThenEachBox,
};

// Japanese Red, Green, Blue and Yellow. Each 6-byte name saves 5 bytes: what
// follows the player's name lies 5 bytes earlier, what follows the rival's
// 10, and so on. Yellow's block and the player's starter byte lie 10 bytes
// earlier too, as do Pikachu's bytes and every field around them.
inline constexpr SaveLayout kJapanese{
    .kind = LayoutKind::Japanese,
    .nameSlot = 6,
    .trainerNameLength = 5,
    .checksumFirst = 0x2598,
    .checksumLast = 0x3593,
    .checksumByte = 0x3594,
    .playerName = 0x2598,
    .dexOwned = 0x259E,
    .dexSeen = 0x25B1,
    .bag = 0x25C4,
    .money = 0x25EE,
    .rivalName = 0x25F1,
    .options = 0x25F7,
    .badges = 0x25F8,
    .playerId = 0x25FB,
    .yellowBlockFirst = 0x26D2,
    .yellowBlockLast = 0x2751,
    .pikachuHappiness = 0x2712,
    .pikachuMood = 0x2713,
    .pcItems = 0x27DC,
    .currentBox = 0x2842,
    .hallOfFameCount = 0x2844,
    .coins = 0x2846,
    .playerStarter = 0x29B9,
    .playTime = 0x2CA0,
    .daycareInUse = 0x2CA7,
    .daycareNickname = 0x2CA8,
    .daycareOtName = 0x2CAE,
    .daycareRecord = 0x2CB4,
    .party = 0x2ED5,
    .currentBoxData = 0x302D,
    .boxCount = 8,
    .boxCapacity = 30,
    .banks = {0x4000, 0x6000},
    .bankSums = BankSums::BoxesAndItsOldByte,
};

// What the games themselves have, for each layout: the blocks' sizes, where
// the party's parts and the current box end, where each bank's checksums lie.
static_assert(kInternational.PartySize() == 404 && kJapanese.PartySize() == 344, "the games' party blocks");
static_assert(kInternational.BoxSize() == 1122 && kJapanese.BoxSize() == 1382, "the games' box blocks");
static_assert(kInternational.PartyRecordAt(0) == 0x2F34 && kInternational.PartyOtNameAt(0) == 0x303C &&
                  kInternational.PartyNicknameAt(0) == 0x307E,
              "the international party's records and names");
static_assert(kJapanese.PartyRecordAt(0) == 0x2EDD && kJapanese.PartyOtNameAt(0) == 0x2FE5 &&
                  kJapanese.PartyNicknameAt(0) == 0x3009,
              "the Japanese party's records and names");
static_assert(kInternational.party + kInternational.PartySize() == kInternational.currentBoxData &&
                  kJapanese.party + kJapanese.PartySize() == kJapanese.currentBoxData,
              "the current box right after the party");
static_assert(kInternational.currentBoxData + kInternational.BoxSize() == kInternational.checksumLast &&
                  kJapanese.currentBoxData + kJapanese.BoxSize() == kJapanese.checksumLast,
              "the current box ends at the tile animation byte, the last one summed");
static_assert(kInternational.checksumByte == kInternational.checksumLast + 1 &&
                  kJapanese.checksumByte == kJapanese.checksumLast + 1,
              "the main checksum right after what it sums");
static_assert(kInternational.BankChecksumAt(0) == 0x5A4C && kInternational.BankChecksumAt(1) == 0x7A4C &&
                  kJapanese.BankChecksumAt(0) == 0x5598 && kJapanese.BankChecksumAt(1) == 0x7598,
              "each bank's checksum after its boxes");
static_assert(kJapanese.BoxSlotAt(1) == 0x4566 && kJapanese.BoxSlotAt(3) == 0x5032 && kJapanese.BoxSlotAt(7) == 0x7032,
              "the Japanese boxes in their banks");
static_assert(kInternational.daycareRecord + record::kBoxRecordSize == 0x2D2C &&
                  kJapanese.daycareRecord + record::kBoxRecordSize == 0x2CD5,
              "the Day Care's record ends where the sprite data starts");
static_assert(kInternational.HallOfFameUnused() == 3 && kJapanese.HallOfFameUnused() == 8, "a Hall of Fame entry");

// The shortest file a save of either layout may be, and the most boxes,
// members in a box and name bytes either has.
constexpr size_t kLeastSaveSize = std::min(kInternational.MinSize(), kJapanese.MinSize());
constexpr uint8_t kMostBoxes = std::max(kInternational.boxCount, kJapanese.boxCount);
constexpr uint8_t kMostBoxSlots = std::max(kInternational.boxCapacity, kJapanese.boxCapacity);
constexpr size_t kWidestNameSlot = std::max(kInternational.nameSlot, kJapanese.nameSlot);
static_assert(kLeastSaveSize == 13604, "the smallest save the games write into a file");

}  // namespace save
