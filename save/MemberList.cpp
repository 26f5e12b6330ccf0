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

MemberList MemberList::With(const std::vector<Member>& members) const {
    MemberList list = *this;
    list.count = uint8_t(members.size());
    for (size_t i = 0; i < members.size(); ++i) {
        list.entries[i] = members[i];
        list.entries[i].listedSpecies = members[i].record.species;
    }
    if (members.size() < entries.size()) list.entries[members.size()].listedSpecies = kListEnd;
    else list.tail = kListEnd;
    return list;
}

MemberList ReadMemberList(std::span<const uint8_t> block, MemberListShape shape) {
    MemberList list;
    list.shape = shape;
    list.count = block[0];
    list.entries.reserve(shape.capacity);
    for (size_t i = 0; i < shape.capacity; ++i) list.entries.push_back(ReadMemberAt(block, shape, i));
    list.tail = block[OffsetsOf(shape).list + shape.capacity];
    return list;
}

std::vector<Member> ReadListedMembers(std::span<const uint8_t> block, MemberListShape shape) {
    std::vector<Member> members;
    const size_t count = std::min<size_t>(block[0], shape.capacity);
    members.reserve(count);
    for (size_t i = 0; i < count; ++i) members.push_back(ReadMemberAt(block, shape, i));
    return members;
}

void WriteMemberList(std::span<uint8_t> block, const MemberList& list) {
    const MemberListShape shape = list.shape;
    block[0] = list.count;
    for (size_t i = 0; i < shape.capacity; ++i) WriteMemberAt(block, shape, i, list.entries[i]);
    block[OffsetsOf(shape).list + shape.capacity] = list.tail;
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
