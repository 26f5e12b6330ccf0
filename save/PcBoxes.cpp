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

BankChecksums ChecksumsOfBank(std::span<const uint8_t> image, uint8_t bank) {
    // The bank's checksum covers its six boxes and nothing else: the sum of
    // its bytes is the sum of theirs, each summed once.
    static_assert(BankChecksumAt(0) - kBankOffsets[0] == kBoxesPerBank * kBoxSize &&
                  BankChecksumAt(1) - kBankOffsets[1] == kBoxesPerBank * kBoxSize);
    BankChecksums sums;
    uint8_t bankSum = 0;
    for (uint8_t k = 0; k < kBoxesPerBank; ++k) {
        const size_t first = BoxSlotAt(uint8_t(bank * kBoxesPerBank + k));
        sums.boxes[k] = ChecksumOf(image.data(), first, first + kBoxSize - 1);
        bankSum = uint8_t(bankSum + uint8_t(~sums.boxes[k]));
    }
    sums.bank = uint8_t(~bankSum);
    return sums;
}

void StampBankChecksums(std::span<uint8_t> image, uint8_t bank) {
    const BankChecksums sums = ChecksumsOfBank(image, bank);
    image[BankChecksumAt(bank)] = sums.bank;
    for (uint8_t k = 0; k < kBoxesPerBank; ++k) image[BoxChecksumAt(uint8_t(bank * kBoxesPerBank + k))] = sums.boxes[k];
}

}  // namespace save
