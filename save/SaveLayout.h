#pragma once
#include <cstddef>
#include <cstdint>

// Where things lie in a Red/Blue/Yellow battery save. One layout serves every
// edition; Yellow only keeps more in a block Red and Blue leave zero.
namespace save {

constexpr uint16_t kMinSaveSize = 13604;  // one past the checksum byte
constexpr uint16_t kMaxSaveSize = 50000;  // the most the image holds
constexpr uint16_t kGameSaveSize = 32768;  // the cartridge's battery RAM, which the games write whole

// Where the six regions start; the editor object keeps its own copy of these.
constexpr uint16_t kPartyCountOffset = 0x2F2C;
constexpr uint16_t kDexOwnedOffset = 0x25A3;
constexpr uint16_t kDexSeenOffset = 0x25B6;

constexpr uint16_t kChecksumFirst = 0x2598;  // first byte summed
constexpr uint16_t kChecksumLast = 0x3522;   // last byte summed
constexpr uint16_t kChecksumByte = 0x3523;

// The trainer and what they carry, in bank 1 (inside the main checksum).
constexpr uint16_t kPlayerNameOffset = 0x2598;   // 11-byte name slot
constexpr uint16_t kBagOffset = 0x25C9;          // count, 20 pairs, end mark
constexpr uint16_t kMoneyOffset = 0x25F3;        // 3 bytes BCD
constexpr uint16_t kRivalNameOffset = 0x25F6;    // 11-byte name slot
constexpr uint16_t kOptionsOffset = 0x2601;
constexpr uint16_t kBadgesOffset = 0x2602;       // a bit per badge
constexpr uint16_t kPlayerIdOffset = 0x2605;     // 16-bit
constexpr uint16_t kYellowBlockFirst = 0x26DC;   // zero in Red/Blue, Pikachu's in Yellow
constexpr uint16_t kYellowBlockLast = 0x275B;
constexpr uint16_t kPikachuHappinessOffset = 0x271C;
constexpr uint16_t kPikachuMoodOffset = 0x271D;
constexpr uint16_t kPcItemsOffset = 0x27E6;      // count, 50 pairs, end mark
constexpr uint16_t kCurrentBoxOffset = 0x284C;   // bits 0-6 box, bit 7 "has changed boxes"
constexpr uint16_t kHallOfFameCountOffset = 0x284E;
constexpr uint16_t kCoinsOffset = 0x2850;        // 2 bytes BCD
constexpr uint16_t kPlayerStarterOffset = 0x29C3;
constexpr uint16_t kPlayTimeOffset = 0x2CED;     // hours, maxed, minutes, seconds, frames
constexpr uint16_t kDaycareInUseOffset = 0x2CF4;
constexpr uint16_t kDaycareNicknameOffset = 0x2CF5;
constexpr uint16_t kDaycareOtNameOffset = 0x2D00;
constexpr uint16_t kDaycareRecordOffset = 0x2D0B;  // a 33-byte box record
constexpr uint16_t kCurrentBoxDataOffset = 0x30C0;

constexpr uint8_t kBagCapacity = 20;
constexpr uint8_t kPcItemsCapacity = 50;
constexpr uint8_t kListEnd = 0xFF;  // ends the species and item lists

// The Hall of Fame, in bank 0: 50 teams of 6 entries, no checksum.
constexpr uint16_t kHallOfFameOffset = 0x0598;
constexpr uint8_t kHallOfFameTeams = 50;
constexpr size_t kHallOfFameTeamSize = 0x60;
constexpr size_t kHallOfFameEntrySize = 0x10;  // species, level, 11-byte nickname, 3 unused

constexpr uint8_t kMaxPartyCount = 6;
constexpr size_t kNameSlotSize = 11;
constexpr size_t kNameLength = 10;  // slot bytes 0..9; byte 10 is never touched
constexpr size_t kTrainerNameLength = 7;  // the player's and the rival's, as the naming screen takes them
constexpr uint8_t kDexCount = 151;
constexpr uint8_t kMoveSlots = 4;

// Byte positions inside a Pokemon's record. A box or the Day Care keeps the
// first part; the party's record is that part followed by the level and the
// five stats, as the game builds one from the other.
namespace record {
constexpr size_t kSpecies = 0;
constexpr size_t kCurrentHp = 1;   // 16-bit
constexpr size_t kBoxLevel = 3;
constexpr size_t kStatus = 4;
constexpr size_t kType1 = 5;
constexpr size_t kType2 = 6;
constexpr size_t kCatchRate = 7;
constexpr size_t kMoves = 8;       // four bytes, move 1 first
constexpr size_t kOtId = kMoves + kMoveSlots;  // 16-bit
constexpr size_t kExperience = kOtId + 2;      // 24-bit
constexpr size_t kStatExp = kExperience + 3;   // five 16-bit values
constexpr size_t kDvs = kStatExp + 2 * 5;      // two bytes
constexpr size_t kPp = kDvs + 2;               // four bytes, move 1 first
constexpr size_t kBoxRecordSize = kPp + kMoveSlots;
constexpr size_t kLevel = kBoxRecordSize;
constexpr size_t kMaxHp = kLevel + 1;  // 16-bit, as are the four stats after it
constexpr size_t kAttack = kMaxHp + 2;
constexpr size_t kDefense = kAttack + 2;
constexpr size_t kSpeed = kDefense + 2;
constexpr size_t kSpecial = kSpeed + 2;
constexpr size_t kPartyRecordSize = kSpecial + 2;
static_assert(kBoxRecordSize == 33 && kPartyRecordSize == 44, "the games' record sizes");
}  // namespace record

// A party block and a box block share one layout: count, species list ended
// by 0xFF, records, OT names, nicknames.
struct MemberListShape {
    uint8_t capacity;   // 6 for the party, 20 for a box
    size_t recordSize;  // a party record, or a box record

    bool operator==(const MemberListShape&) const = default;
};
constexpr MemberListShape kPartyShape{kMaxPartyCount, record::kPartyRecordSize};
constexpr MemberListShape kBoxShape{20, record::kBoxRecordSize};

constexpr size_t BlockSize(MemberListShape shape) {
    return 1 + (shape.capacity + 1) + shape.capacity * (shape.recordSize + 2 * kNameSlotSize);
}
constexpr size_t kPartyBlockSize = BlockSize(kPartyShape);
static_assert(kPartyBlockSize == 404, "the game's party block");

// Where each part of a member list lies within its block.
struct MemberListOffsets {
    size_t list, records, otNames, nicknames;
};
constexpr MemberListOffsets OffsetsOf(MemberListShape s) {
    MemberListOffsets o{};
    o.list = 1;
    o.records = o.list + s.capacity + 1;
    o.otNames = o.records + s.capacity * s.recordSize;
    o.nicknames = o.otNames + s.capacity * kNameSlotSize;
    return o;
}

// The party's parts, as the editor window keeps their offsets.
constexpr uint16_t kPartyRecordsOffset = uint16_t(kPartyCountOffset + OffsetsOf(kPartyShape).records);
constexpr uint16_t kOtNamesOffset = uint16_t(kPartyCountOffset + OffsetsOf(kPartyShape).otNames);
constexpr uint16_t kNicknamesOffset = uint16_t(kPartyCountOffset + OffsetsOf(kPartyShape).nicknames);
static_assert(kPartyRecordsOffset == 0x2F34 && kOtNamesOffset == 0x303C && kNicknamesOffset == 0x307E,
              "the party's records and names where the game keeps them");

// The PC boxes: the current one at kCurrentBoxDataOffset, the others in
// banks 2 (boxes 1-6) and 3 (boxes 7-12), each bank followed by its checksum
// over all six boxes and one checksum per box.
constexpr uint8_t kBoxCount = 12;
constexpr uint8_t kBoxesPerBank = 6;
constexpr uint8_t kBoxCapacity = kBoxShape.capacity;
constexpr size_t kBoxSize = BlockSize(kBoxShape);
static_assert(kBoxSize == 1122, "the game's box block");
constexpr uint16_t kBankOffsets[2] = {0x4000, 0x6000};
constexpr uint8_t kHasChangedBoxes = 0x80;
constexpr uint8_t kBoxNumberMask = 0x7F;
// One past a bank's last checksum byte: a file shorter than that has no such bank.
constexpr size_t BankEnd(uint8_t bank) { return kBankOffsets[bank] + kBoxesPerBank * kBoxSize + 1 + kBoxesPerBank; }
constexpr size_t BankChecksumAt(uint8_t bank) { return kBankOffsets[bank] + kBoxesPerBank * kBoxSize; }
// box is 0..11 (BOX 1..BOX 12).
constexpr uint8_t BankOfBox(uint8_t box) { return box / kBoxesPerBank; }
constexpr size_t BoxSlotAt(uint8_t box) { return kBankOffsets[BankOfBox(box)] + kBoxSize * (box % kBoxesPerBank); }
constexpr size_t BoxChecksumAt(uint8_t box) { return BankChecksumAt(BankOfBox(box)) + 1 + box % kBoxesPerBank; }

// Member addressing: member is a party index 0..5.
constexpr size_t PartySpeciesAt(uint16_t partyCountOffset, uint8_t member) {
    return size_t(partyCountOffset) + 1 + member;
}
constexpr size_t RecordAt(uint16_t partyRecordsOffset, uint8_t member) {
    return size_t(partyRecordsOffset) + record::kPartyRecordSize * member;
}
constexpr size_t NameSlotAt(uint16_t namesOffset, uint8_t member) {
    return size_t(namesOffset) + kNameSlotSize * member;
}

}  // namespace save
