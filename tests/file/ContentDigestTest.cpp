#include "file/ContentDigest.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/FixtureSave.h"

namespace {

constexpr size_t kPage = file::kDigestPageSize;

// The first count bytes of after over before: a write cut off after count bytes.
std::vector<uint8_t> CutOff(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after, size_t count) {
    std::vector<uint8_t> mix = before;
    mix.resize(std::max(before.size(), std::min(after.size(), count)));
    std::copy(after.begin(), after.begin() + long(std::min(count, after.size())), mix.begin());
    return mix;
}

TEST(ContentDigest, HoldsExactlyTheBytesItWasTakenOf) {
    const std::vector<uint8_t> bytes = fixture::Noise(32768, 1);
    const file::ContentDigest digest = file::DigestOf(bytes);
    EXPECT_EQ(digest.size, 32768u);
    EXPECT_EQ(digest.pages.size(), 8u);
    EXPECT_TRUE(file::HoldsDigested(bytes, digest));
    std::vector<uint8_t> changed = bytes;
    changed[20000] ^= 1;
    EXPECT_FALSE(file::HoldsDigested(changed, digest));
    changed = bytes;
    changed.push_back(0);
    EXPECT_FALSE(file::HoldsDigested(changed, digest));
}

// A write cut off at any page leaves a mix; so does one cut off within a
// page, or a power cut that loses any one page. Other bytes are none.
TEST(ContentDigest, AMixIsEachPageBeforeOrAfterButForOne) {
    const std::vector<uint8_t> before = fixture::Noise(32768, 1), after = fixture::Noise(32768, 2);
    const std::vector<uint8_t> shorter = fixture::Noise(20000, 3), longer = fixture::Noise(40000, 4);
    const file::ContentDigest afterDigest = file::DigestOf(after);
    for (size_t count : {size_t(0), kPage, 3 * kPage, 3 * kPage + 100, size_t(32768)})
        EXPECT_TRUE(file::IsMixOf(CutOff(before, after, count), before, afterDigest)) << count;
    std::vector<uint8_t> pages = before;
    for (size_t page : {1, 4, 6}) std::copy_n(after.begin() + long(page * kPage), kPage, pages.begin() + long(page * kPage));
    EXPECT_TRUE(file::IsMixOf(pages, before, afterDigest));
    for (size_t count : {size_t(0), 2 * kPage, size_t(20000)})
        EXPECT_TRUE(file::IsMixOf(CutOff(before, shorter, count), before, file::DigestOf(shorter))) << count;
    for (size_t count : {size_t(0), 9 * kPage, size_t(40000)})
        EXPECT_TRUE(file::IsMixOf(CutOff(before, longer, count), before, file::DigestOf(longer))) << count;

    EXPECT_FALSE(file::IsMixOf(fixture::Noise(32768, 5), before, afterDigest));
    std::vector<uint8_t> twoStray = CutOff(before, after, 3 * kPage);
    twoStray[100] ^= 1;
    twoStray[6 * kPage] ^= 1;
    EXPECT_FALSE(file::IsMixOf(twoStray, before, afterDigest));
    EXPECT_FALSE(file::IsMixOf(std::vector<uint8_t>(before.begin(), before.end() - 1), before, afterDigest));
}

}  // namespace
