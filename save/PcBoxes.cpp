#include "save/PcBoxes.h"

#include "save/SaveChecksum.h"
#include "save/SaveLayout.h"

namespace save {

uint8_t CurrentBox(std::span<const uint8_t> image) { return image[kCurrentBoxOffset] & kBoxNumberMask; }

bool HasChangedBoxes(std::span<const uint8_t> image) { return (image[kCurrentBoxOffset] & kHasChangedBoxes) != 0; }

bool HasBank(std::span<const uint8_t> image, uint8_t bank) { return image.size() >= BankEnd(bank); }

std::optional<size_t> BoxBlockAt(std::span<const uint8_t> image, uint8_t box) {
    if (box == CurrentBox(image)) return kCurrentBoxDataOffset;
    if (!HasBank(image, BankOfBox(box))) return std::nullopt;
    return BoxSlotAt(box);
}

bool BoxIsLive(std::span<const uint8_t> image, uint8_t box) {
    return box == CurrentBox(image) || HasChangedBoxes(image);
}

MemberList ReadBox(std::span<const uint8_t> image, uint8_t box) {
    return ReadMemberList(image.subspan(*BoxBlockAt(image, box), kBoxSize), kBoxShape);
}

void WriteBox(std::span<uint8_t> image, uint8_t box, const MemberList& list) {
    WriteMemberList(image.subspan(*BoxBlockAt(image, box), kBoxSize), list);
}

void FormatBoxes(std::span<uint8_t> image) {
    for (uint8_t box = 0; box < kBoxCount; ++box) {
        image[BoxSlotAt(box)] = 0;
        image[BoxSlotAt(box) + 1] = kListEnd;
    }
    image[kCurrentBoxOffset] |= kHasChangedBoxes;
    for (uint8_t bank = 0; bank < 2; ++bank) StampBankChecksums(image, bank);
}

uint8_t BankChecksum(std::span<const uint8_t> image, uint8_t bank) {
    return ChecksumOf(image.data(), kBankOffsets[bank], BankChecksumAt(bank) - 1);
}

uint8_t BoxChecksum(std::span<const uint8_t> image, uint8_t box) {
    return ChecksumOf(image.data(), BoxSlotAt(box), BoxSlotAt(box) + kBoxSize - 1);
}

void StampBankChecksums(std::span<uint8_t> image, uint8_t bank) {
    image[BankChecksumAt(bank)] = BankChecksum(image, bank);
    for (uint8_t k = 0; k < kBoxesPerBank; ++k) {
        const uint8_t box = uint8_t(bank * kBoxesPerBank + k);
        image[BoxChecksumAt(box)] = BoxChecksum(image, box);
    }
}

}  // namespace save
