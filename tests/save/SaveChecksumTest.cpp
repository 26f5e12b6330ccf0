#include "save/SaveChecksum.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

#include "save/SaveLayout.h"
#include "support/FixtureSave.h"

namespace {

using save::SaveChecksum;
constexpr size_t kChecksumFirst = save::kInternational.checksumFirst;
constexpr size_t kChecksumLast = save::kInternational.checksumLast;

// A smallest save whose summed range is all zero and whose other bytes are
// not, so a range one byte too wide or too narrow shows.
std::vector<uint8_t> ZeroRangeSave() {
    std::vector<uint8_t> image(save::kLeastSaveSize, 0xC3);
    std::fill(image.begin() + kChecksumFirst, image.begin() + kChecksumLast + 1, 0);
    return image;
}

TEST(SaveChecksum, OfAnAllZeroRangeIsFF) { EXPECT_EQ(SaveChecksum(ZeroRangeSave().data(), save::kInternational), 0xFF); }

TEST(SaveChecksum, IsTheComplementOfTheLowByteOfTheSum) {
    std::vector<uint8_t> image = ZeroRangeSave();
    // 18 x 0xFF + 0x46 = 0x1234, spread to both ends of the range.
    for (size_t i = 0; i < 17; ++i) image[kChecksumFirst + i] = 0xFF;
    image[kChecksumLast - 1] = 0xFF;
    image[kChecksumLast] = 0x46;
    EXPECT_EQ(SaveChecksum(image.data(), save::kInternational), 0xCB);
}

struct OneByte {
    size_t at;
    uint8_t checksum;
};

class SaveChecksumRange : public testing::TestWithParam<OneByte> {};

TEST_P(SaveChecksumRange, CountsABytePreciselyWhenInsideTheRange) {
    std::vector<uint8_t> image = ZeroRangeSave();
    image[GetParam().at] = 1;
    EXPECT_EQ(SaveChecksum(image.data(), save::kInternational), GetParam().checksum);
}

INSTANTIATE_TEST_SUITE_P(Edges, SaveChecksumRange,
                         testing::Values(OneByte{kChecksumFirst - 1, 0xFF},
                                         OneByte{kChecksumFirst, 0xFE},
                                         OneByte{kChecksumLast, 0xFE},
                                         OneByte{save::kInternational.checksumByte, 0xFF}));

TEST(SaveChecksum, IgnoresEveryByteOutsideTheRange) {
    std::vector<uint8_t> a = fixture::MakeSave({fixture::Member{}}, 32768, 1);
    std::vector<uint8_t> b = fixture::MakeSave({fixture::Member{}}, 32768, 2);
    std::copy(a.begin() + kChecksumFirst, a.begin() + kChecksumLast + 1, b.begin() + kChecksumFirst);
    ASSERT_NE(a, b);
    EXPECT_EQ(SaveChecksum(a.data(), save::kInternational), SaveChecksum(b.data(), save::kInternational));
}

}  // namespace

namespace {

// Many bytes a load or one, the sum is the same: every start and length
// around a load's width and the fold, over bytes that fill the lanes fastest
// and noise.
TEST(ChecksumOf, AgreesWithAByteAtATimeSumForAnyRange) {
    for (const std::vector<uint8_t>& bytes : {std::vector<uint8_t>(4200, 0xFF), fixture::Noise(4200, 8)}) {
        for (size_t first : {size_t(0), size_t(1), size_t(7), size_t(9)}) {
            for (size_t length : {size_t(1), size_t(7), size_t(8), size_t(9), size_t(15), size_t(16), size_t(17), size_t(1023), size_t(1024), size_t(1025),
                                  size_t(2048), size_t(4096)}) {
                uint8_t sum = 0;
                for (size_t i = first; i < first + length; ++i) sum = uint8_t(sum + bytes[i]);
                EXPECT_EQ(save::ChecksumOf(bytes.data(), first, first + length - 1), uint8_t(~sum))
                    << first << "+" << length;
            }
        }
    }
}

}  // namespace
