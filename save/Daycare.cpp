#include "save/Daycare.h"

#include <algorithm>

#include "save/SaveLayout.h"

namespace save {

Daycare ReadDaycare(std::span<const uint8_t> image) {
    Daycare d;
    d.inUse = image[kDaycareInUseOffset];
    std::copy_n(&image[kDaycareNicknameOffset], kNameSlotSize, d.member.nickname.begin());
    std::copy_n(&image[kDaycareOtNameOffset], kNameSlotSize, d.member.otName.begin());
    d.member.record = DecodeRecord(&image[kDaycareRecordOffset], record::kBoxRecordSize);
    return d;
}

void WriteDaycare(std::span<uint8_t> image, const Daycare& d) {
    image[kDaycareInUseOffset] = d.inUse;
    std::copy(d.member.nickname.begin(), d.member.nickname.end(), &image[kDaycareNicknameOffset]);
    std::copy(d.member.otName.begin(), d.member.otName.end(), &image[kDaycareOtNameOffset]);
    EncodeRecord(d.member.record, &image[kDaycareRecordOffset], record::kBoxRecordSize);
}

}  // namespace save
