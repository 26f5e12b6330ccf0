#pragma once
#include <cstddef>
#include <cstdint>

// Where things lie in a Red/Blue/Yellow battery save. One layout serves every
// edition; Yellow only keeps more in a block Red and Blue leave zero.
namespace save {

constexpr uint16_t kMinSaveSize = 13604;  // one past the checksum byte
constexpr uint16_t kMaxSaveSize = 50000;  // the most the image holds

// Where the six regions start; the editor object keeps its own copy of these.
constexpr uint16_t kPartyCountOffset = 0x2F2C;
constexpr uint16_t kPartyRecordsOffset = 0x2F34;
constexpr uint16_t kNicknamesOffset = 0x307E;
constexpr uint16_t kOtNamesOffset = 0x303C;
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
constexpr uint8_t kMaxItemQuantity = 99;
constexpr uint8_t kListEnd = 0xFF;  // ends the species and item lists

// The Hall of Fame, in bank 0: 50 teams of 6 entries, no checksum.
constexpr uint16_t kHallOfFameOffset = 0x0598;
constexpr uint8_t kHallOfFameTeams = 50;
constexpr size_t kHallOfFameTeamSize = 0x60;
constexpr size_t kHallOfFameEntrySize = 0x10;  // species, level, 11-byte nickname, 3 unused

// The PC boxes: the current one at kCurrentBoxDataOffset, the others in
// banks 2 (boxes 1-6) and 3 (boxes 7-12), each bank followed by its checksum
// over all six boxes and one checksum per box.
constexpr uint8_t kBoxCount = 12;
constexpr uint8_t kBoxesPerBank = 6;
constexpr uint8_t kBoxCapacity = 20;
constexpr size_t kBoxSize = 1122;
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

// A party block and a box block share one layout: count, species list ended
// by 0xFF, records, OT names, nicknames.
constexpr size_t kPartyBlockSize = 404;
constexpr size_t kBoxRecordSize = 33;  // a party record without level and stats

constexpr uint8_t kMaxPartyCount = 6;
constexpr size_t kRecordSize = 44;  // a party record
constexpr size_t kNameSlotSize = 11;
constexpr size_t kNameLength = 10;  // slot bytes 0..9; byte 10 is never touched
constexpr size_t kTrainerNameLength = 7;  // the player's and the rival's, as the naming screen takes them
constexpr uint8_t kDexCount = 151;
constexpr uint8_t kMoveSlots = 4;

// Byte positions inside one 44-byte party record.
namespace record {
constexpr size_t kSpecies = 0;
constexpr size_t kCurrentHp = 1;   // 16-bit
constexpr size_t kBoxLevel = 3;
constexpr size_t kStatus = 4;
constexpr size_t kType1 = 5;
constexpr size_t kType2 = 6;
constexpr size_t kCatchRate = 7;
constexpr size_t kMoves = 8;       // four bytes, move 1 first
constexpr size_t kOtId = 12;       // 16-bit
constexpr size_t kExperience = 14; // 24-bit
constexpr size_t kStatExp = 17;    // ten bytes
constexpr size_t kDvs = 27;        // two bytes
constexpr size_t kPp = 29;         // four bytes, move 1 first
constexpr size_t kLevel = 33;
constexpr size_t kMaxHp = 34;      // 16-bit, as are the four stats after it
constexpr size_t kAttack = 36;
constexpr size_t kDefense = 38;
constexpr size_t kSpeed = 40;
constexpr size_t kSpecial = 42;
}  // namespace record

// Member addressing: member is a party index 0..5.
constexpr size_t PartySpeciesAt(uint16_t partyCountOffset, uint8_t member) {
    return size_t(partyCountOffset) + 1 + member;
}
constexpr size_t RecordAt(uint16_t partyRecordsOffset, uint8_t member) {
    return size_t(partyRecordsOffset) + kRecordSize * member;
}
constexpr size_t NameSlotAt(uint16_t namesOffset, uint8_t member) {
    return size_t(namesOffset) + kNameSlotSize * member;
}

}  // namespace save
