/*
 * Reads and writes the Day Care's flag, two names and record at the layout's offsets. The two
 * functions mirror each other, so writing back what was read changes no byte.
 */
#include "save/Daycare.h"

#include "save/NameSlotBytes.h"

namespace save {

Daycare ReadDaycare(std::span<const uint8_t> image, const SaveLayout& layout) {
    Daycare d;
    // The flag byte is kept whole rather than turned into a bool, so writing it back keeps
    // whatever value the save held.
    d.inUse = image[layout.daycareInUse];
    d.member.nickname = ReadNameSlot(&image[layout.daycareNickname], layout.nameSlot);
    d.member.otName = ReadNameSlot(&image[layout.daycareOtName], layout.nameSlot);
    // The record is stored in the box record's size, as the Day Care keeps it. listedSpecies is
    // left as is.
    d.member.record = DecodeRecord(&image[layout.daycareRecord], record::kBoxRecordSize);
    return d;
}

void WriteDaycare(std::span<uint8_t> image, const SaveLayout& layout, const Daycare& d) {
    image[layout.daycareInUse] = d.inUse;
    WriteNameSlot(&image[layout.daycareNickname], layout.nameSlot, d.member.nickname);
    WriteNameSlot(&image[layout.daycareOtName], layout.nameSlot, d.member.otName);
    EncodeRecord(d.member.record, &image[layout.daycareRecord], record::kBoxRecordSize);
}

}  // namespace save
