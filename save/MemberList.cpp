/*
 * Reads and writes members at their slots in a list block whose region offsets OffsetsOf derives
 * from the shape. Slot i's species byte, record, OT name and nickname each sit at their region's
 * start plus i times that region's item size. The listed readers take block[0] as the count, but
 * never beyond the shape's capacity. The listed writer sets the count, the species list and the
 * end mark, and leaves later slots untouched. Party access first narrows a whole save image to its
 * party block.
 */
#include "save/MemberList.h"

#include <algorithm>

#include "save/NameSlotBytes.h"

namespace save {

Member ReadMemberAt(std::span<const uint8_t> block, MemberListShape shape, size_t i) {
    const MemberListOffsets o = OffsetsOf(shape);
    Member m;
    m.listedSpecies = block[o.list + i];
    m.record = DecodeRecord(&block[o.records + i * shape.recordSize], shape.recordSize);
    m.otName = ReadNameSlot(&block[o.otNames + i * shape.nameSize], shape.nameSize);
    m.nickname = ReadNameSlot(&block[o.nicknames + i * shape.nameSize], shape.nameSize);
    return m;
}

void WriteMemberAt(std::span<uint8_t> block, MemberListShape shape, size_t i, const Member& m) {
    const MemberListOffsets o = OffsetsOf(shape);
    block[o.list + i] = m.listedSpecies;
    EncodeRecord(m.record, &block[o.records + i * shape.recordSize], shape.recordSize);
    WriteNameSlot(&block[o.otNames + i * shape.nameSize], shape.nameSize, m.otName);
    WriteNameSlot(&block[o.nicknames + i * shape.nameSize], shape.nameSize, m.nickname);
}

std::vector<Member> ReadListedMembers(std::span<const uint8_t> block, MemberListShape shape) {
    std::vector<Member> members;
    // A count above capacity reads only capacity slots: count 200 with capacity 20 reads 20.
    const size_t count = std::min<size_t>(block[0], shape.capacity);
    members.reserve(count);
    for (size_t i = 0; i < count; ++i) members.push_back(ReadMemberAt(block, shape, i));
    return members;
}

void WriteListedMembers(std::span<uint8_t> block, MemberListShape shape, const std::vector<Member>& members) {
    block[0] = uint8_t(members.size());
    for (size_t i = 0; i < members.size(); ++i) {
        Member listed = members[i];
        // The list entry follows the record's species, so a record given a new species never
        // leaves the list naming the old one.
        listed.listedSpecies = listed.record.species;
        WriteMemberAt(block, shape, i, listed);
    }
    // With 3 members the end mark lands at list offset 3, right after their three species bytes.
    block[OffsetsOf(shape).list + members.size()] = kListEnd;
}

std::optional<Member> ReadListedMember(std::span<const uint8_t> block, MemberListShape shape, size_t index) {
    if (index >= std::min<size_t>(block[0], shape.capacity)) return std::nullopt;
    return ReadMemberAt(block, shape, index);
}

Member ReadPartyMember(std::span<const uint8_t> image, const SaveLayout& layout, uint8_t index) {
    return ReadMemberAt(image.subspan(layout.party, layout.PartySize()), layout.PartyShape(), index);
}

void WritePartyMember(std::span<uint8_t> image, const SaveLayout& layout, uint8_t index, const Member& m) {
    WriteMemberAt(image.subspan(layout.party, layout.PartySize()), layout.PartyShape(), index, m);
}

}  // namespace save
