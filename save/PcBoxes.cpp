/*
 * Reads and writes the PC boxes' bookkeeping in a save image. The current-box byte holds both the
 * box number and a flag for changed boxes. The current box is read from currentBoxData instead of
 * its bank slot. Each bank stores checksums in the way the layout names, and StampBankChecksums
 * restamps them.
 */
#include "save/PcBoxes.h"

#include "save/SaveChecksum.h"

namespace save {

uint8_t CurrentBox(std::span<const uint8_t> image, const SaveLayout& layout) {
    return image[layout.currentBox] & kBoxNumberMask;
}

bool HasChangedBoxes(std::span<const uint8_t> image, const SaveLayout& layout) {
    return (image[layout.currentBox] & kHasChangedBoxes) != 0;
}

bool HasBank(std::span<const uint8_t> image, const SaveLayout& layout, uint8_t bank) {
    return image.size() >= layout.BankEnd(bank);
}

std::optional<size_t> BoxBlockAt(std::span<const uint8_t> image, const SaveLayout& layout, uint8_t box) {
    // The current box is read from currentBoxData, so it needs no bank check.
    if (box == CurrentBox(image, layout)) return layout.currentBoxData;
    if (!HasBank(image, layout, layout.BankOfBox(box))) return std::nullopt;
    return layout.BoxSlotAt(box);
}

bool BoxIsLive(std::span<const uint8_t> image, const SaveLayout& layout, uint8_t box) {
    return box == CurrentBox(image, layout) || HasChangedBoxes(image, layout);
}

void FormatBoxes(std::span<uint8_t> image, const SaveLayout& layout) {
    for (uint8_t box = 0; box < layout.boxCount; ++box) {
        image[layout.BoxSlotAt(box)] = 0;
        image[layout.BoxSlotAt(box) + 1] = kListEnd;
    }
    image[layout.currentBox] |= kHasChangedBoxes;
    if (layout.bankSums != BankSums::AllBoxesThenEachBox) return;
    // This restamping runs only for layouts whose bank byte is built from box sums, and that
    // branch of StampBankChecksums does not read the old byte passed to it.
    for (uint8_t bank = 0; bank < kBoxBanks; ++bank) StampBankChecksums(image, layout, bank, image[layout.BankChecksumAt(bank)]);
}

BankChecksums ChecksumsOfBank(std::span<const uint8_t> image, const SaveLayout& layout, uint8_t bank) {
    // The bank's checksum covers its boxes and nothing else: the sum of its
    // bytes is the sum of theirs, each summed once.
    BankChecksums sums;
    uint8_t bankSum = 0;
    for (uint8_t k = 0; k < layout.BoxesPerBank(); ++k) {
        const size_t first = layout.BoxSlotAt(uint8_t(bank * layout.BoxesPerBank() + k));
        sums.boxes[k] = ChecksumOf(image.data(), first, first + layout.BoxSize() - 1);
        // Each box sum is complemented before it is added: box sums 0x10 and 0x20 add 0xEF + 0xDF
        // = 0xCE mod 256, and the bank byte becomes ~0xCE = 0x31.
        bankSum = uint8_t(bankSum + uint8_t(~sums.boxes[k]));
    }
    sums.bank = uint8_t(~bankSum);
    return sums;
}

void StampBankChecksums(std::span<uint8_t> image, const SaveLayout& layout, uint8_t bank, uint8_t old) {
    const size_t at = layout.BankChecksumAt(bank);
    if (layout.bankSums == BankSums::BoxesAndItsOldByte) {
        // Sums from the bank's start to the byte before its checksum, then subtracts old, which
        // the caller passes as that checksum byte's previous value.
        image[at] = uint8_t(ChecksumOf(image.data(), layout.banks[bank], at - 1) - old);
        return;
    }
    const BankChecksums sums = ChecksumsOfBank(image, layout, bank);
    image[at] = sums.bank;
    for (uint8_t k = 0; k < layout.BoxesPerBank(); ++k)
        image[layout.BoxChecksumAt(uint8_t(bank * layout.BoxesPerBank() + k))] = sums.boxes[k];
}

}  // namespace save
