/*
 * Checks a written save image against the one it was loaded from, in the international layout, and
 * allows changes only where committing, importing or stamping party members may write.
 * FaultOfWrittenSave checks length, size and party count, then walks both images, skipping equal
 * 256-byte blocks and the checksum byte. A dex flag byte passes as long as it loses no bit; any
 * other changed byte must belong to some party member, as MemberMayChange decides. MemberMayChange
 * uses CommitOrStampMayChange for record bytes and widens it for the imported slot. FaultOfStamp
 * then checks species, type pairs and flag bits, and the checksum sum comes last.
 */
#include "SaveRegions.h"

#include <cstring>

#include "game/GameCounts.h"
#include "game/SpeciesIndex.h"
#include "game/SpeciesTable.h"
#include "save/Pokedex.h"
#include "save/SaveLayout.h"

namespace fuzz {

namespace {

using namespace save;

// The editor window's saves: the international layout.
constexpr const SaveLayout& kEditorLayout = kInternational;
// Both flag arrays, owned and seen, are taken as this many bytes. FaultOfStamp indexes them by
// (dex - 1) / 8, so dex 151 falls in byte 18.
constexpr size_t kFlagBytes = kDexFlagBytes;

// Half-open: true for first <= offset < first + length. A length of 0 contains nothing.
bool Within(size_t offset, size_t first, size_t length) { return offset >= first && offset < first + length; }

// Record bytes a commit or the save's type stamp may write.
bool CommitOrStampMayChange(size_t recordByte) {
    // Allowed record bytes are: every byte up to the second current-HP byte, the two type bytes,
    // moves through the last experience byte, one PP byte per move slot, and every byte from the
    // level on. Bytes outside these may change only for an imported member.
    return recordByte <= record::kCurrentHp + 1 || recordByte == record::kType1 || recordByte == record::kType2 ||
           (recordByte >= record::kMoves && recordByte <= record::kExperience + 2) ||
           (recordByte >= record::kPp && recordByte < record::kPp + kMoveSlots) || recordByte >= record::kLevel;
}

// A name slot: bytes 0..9, and byte 10 when a name of ten characters gets
// its end mark there.
bool InNameSlot(size_t offset, size_t slotAt) { return Within(offset, slotAt, kEditorLayout.nameSlot); }

// A byte belongs to the member when it is the member's party species entry, lies in either of its
// name slots, or is a record byte the commit or stamp may write. An imported member may change
// every record byte except its box level.
bool MemberMayChange(size_t offset, uint8_t member, bool imported) {
    if (offset == kEditorLayout.PartySpeciesAt(member)) return true;
    if (InNameSlot(offset, kEditorLayout.PartyNicknameAt(member))) return true;
    if (InNameSlot(offset, kEditorLayout.PartyOtNameAt(member))) return true;
    size_t recordAt = kEditorLayout.PartyRecordAt(member);
    // Offsets outside this member's record are not its own, so the record rules below never see
    // them.
    if (!Within(offset, recordAt, record::kPartyRecordSize)) return false;
    size_t recordByte = offset - recordAt;
    return CommitOrStampMayChange(recordByte) || (imported && recordByte != record::kBoxLevel);
}

// A byte in either the owned or the seen array. Such bytes are judged by the bits they lose, not
// by which member they concern.
bool InFlags(size_t offset) { return Within(offset, kEditorLayout.dexOwned, kFlagBytes) || Within(offset, kEditorLayout.dexSeen, kFlagBytes); }

std::string At(size_t offset) { return "byte " + std::to_string(offset); }

// What the save stamps from each member's party species: the type pair in
// its record and its dex bit in both flag arrays, and no other flag bit.
std::string FaultOfStamp(std::span<const uint8_t> loaded, std::span<const uint8_t> written, uint8_t count) {
    // One bit per party species, set as each member passes its checks. Both flag arrays are then
    // compared with this mask.
    uint8_t partyBits[kFlagBytes] = {};
    for (uint8_t member = 0; member < count; ++member) {
        // The species is read from the written image, so a member whose species changed is judged
        // by its new species. A dex of 0 or one past 151 is treated as no species.
        uint8_t dex = game::kDexOfInternal[written[kEditorLayout.PartySpeciesAt(member)]];
        std::string who = "member " + std::to_string(member);
        if (dex == 0 || dex > game::kSpeciesCount) return who + " was written with no species";
        const uint8_t* r = &written[kEditorLayout.PartyRecordAt(member)];
        if (r[record::kType1] != game::kSpecies[dex - 1].type1 || r[record::kType2] != game::kSpecies[dex - 1].type2)
            return who + " does not carry the types of its species";
        // For example, dex 25 sets bit 0 of byte 3, since (25 - 1) / 8 = 3 and (25 - 1) % 8 = 0.
        partyBits[(dex - 1) / 8] |= uint8_t(1u << ((dex - 1) % 8));
    }
    for (uint16_t flags : {kEditorLayout.dexOwned, kEditorLayout.dexSeen}) {
        for (size_t i = 0; i < kFlagBytes; ++i) {
            uint8_t before = loaded[flags + i], after = written[flags + i];
            // Each party species' bit must be set in the written byte.
            if ((after & partyBits[i]) != partyBits[i]) return At(flags + i) + ": a party species is not flagged";
            // A bit set after writing must have been set before or belong to a party species. With
            // before 0x01 and party bit 0x04, an after of 0x05 passes and 0x07 fails on 0x02.
            if ((after & ~(before | partyBits[i])) != 0) return At(flags + i) + ": a flag of no party species was set";
        }
    }
    return "";
}

}  // namespace

// Unlike MemberMayChange, this takes no party count and no commit rule. It allows the slot's whole
// record except the box level, its species entry and both name slots.
bool ImportMayChange(size_t offset, uint8_t slot) {
    size_t recordAt = kEditorLayout.PartyRecordAt(slot);
    if (Within(offset, recordAt, record::kPartyRecordSize)) {
        size_t recordByte = offset - recordAt;
        return recordByte != record::kBoxLevel;
    }
    return offset == kEditorLayout.PartySpeciesAt(slot) || InNameSlot(offset, kEditorLayout.PartyNicknameAt(slot)) ||
           InNameSlot(offset, kEditorLayout.PartyOtNameAt(slot));
}

std::string FaultOfWrittenSave(std::span<const uint8_t> loaded, std::span<const uint8_t> written,
                               int importedSlot) {
    // The length is checked first so the byte walk below can index both images by the same offset.
    if (written.size() != loaded.size())
        return "written " + std::to_string(written.size()) + " bytes of a " + std::to_string(loaded.size()) + "-byte save";
    // This is checked before any fixed offset, such as the party count or the checksum range, is
    // read.
    if (written.size() < kLeastSaveSize) return "a save too short to hold its checksum was written";
    // The count comes from the loaded image, so a member slot beyond it is never given leave to
    // change.
    uint8_t count = loaded[kEditorLayout.party];
    if (count == 0 || count > kMostPartyCount) return "a save with a party of " + std::to_string(count) + " was written";
    constexpr size_t kBlock = 256;
    for (size_t offset = 0; offset < written.size(); ++offset) {
        // Most of a save is equal: skip it a block at a time.
        if (offset % kBlock == 0 && offset + kBlock <= written.size() &&
            std::memcmp(&loaded[offset], &written[offset], kBlock) == 0) {
            // For a 1024-byte image with bytes 0..255 equal, offset becomes 255 here and the
            // loop's increment makes it 256, the next block start. A tail shorter than a block is
            // walked byte by byte.
            offset += kBlock - 1;
            continue;
        }
        uint8_t before = loaded[offset], after = written[offset];
        // The checksum byte is verified by the sum at the end instead of here.
        if (before == after || offset == kEditorLayout.checksumByte) continue;
        if (InFlags(offset)) {
            // Any bit set before and clear after fails. For example, before 0x06 and after 0x04
            // clears 0x02.
            if ((before & ~after) != 0) return At(offset) + ": a dex flag was cleared";
            continue;  // which bits it may gain is the stamp's to check
        }
        bool allowed = false;
        // The search stops at the first member that allows the byte. importedSlot of kNoImport,
        // which is -1, never equals a member index.
        for (uint8_t member = 0; member < count && !allowed; ++member)
            allowed = MemberMayChange(offset, member, member == importedSlot);
        if (!allowed) return At(offset) + " changed from " + std::to_string(before) + " to " + std::to_string(after);
    }
    if (std::string fault = FaultOfStamp(loaded, written, count); !fault.empty()) return fault;
    uint8_t sum = 0;
    // Sums checksumFirst through the checksum byte itself, wrapping at 256. A total of 0xFF means
    // the stored byte is the complement of the low byte of the others' sum.
    for (size_t offset = kEditorLayout.checksumFirst; offset <= kEditorLayout.checksumByte; ++offset) sum = uint8_t(sum + written[offset]);
    if (sum != 0xFF) return "the checksum byte does not match the bytes it covers";
    return "";
}

}  // namespace fuzz
