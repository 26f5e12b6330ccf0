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

// A mix is every byte before's or after's at its place, page by page: a
// write cut off at a page, pages lost to a power cut, a whole write not yet
// cut to a shorter length. A page cut within holds bytes of after that no
// hash tells from another save's, so it is no mix; nor is one byte that is
// neither, which is all a save copied and changed a little may differ by.
TEST(ContentDigest, AMixIsEveryByteBeforesOrAftersPageByPage) {
    const std::vector<uint8_t> before = fixture::Noise(32768, 1), after = fixture::Noise(32768, 2);
    const std::vector<uint8_t> shorter = fixture::Noise(20000, 3), longer = fixture::Noise(40000, 4);
    std::vector<uint8_t> pages = before;
    for (size_t page : {1, 4, 6}) std::copy_n(after.begin() + long(page * kPage), kPage, pages.begin() + long(page * kPage));
    std::vector<uint8_t> oneByteNeither = CutOff(before, after, 3 * kPage);
    oneByteNeither[5 * kPage + 7] ^= 1;
    std::vector<uint8_t> tailNotBefores = CutOff(before, shorter, 20000);
    tailNotBefores[20100] ^= 1;
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        const std::vector<uint8_t>& after;
        bool mix;
    } cases[] = {
        {"nothing written yet", CutOff(before, after, 0), after, true},
        {"cut off after a page", CutOff(before, after, kPage), after, true},
        {"cut off after three pages", CutOff(before, after, 3 * kPage), after, true},
        {"all written", CutOff(before, after, 32768), after, true},
        {"pages 1, 4 and 6 written", pages, after, true},
        {"shorter: nothing written", CutOff(before, shorter, 0), shorter, true},
        {"shorter: two pages written", CutOff(before, shorter, 2 * kPage), shorter, true},
        {"shorter: all written, not yet cut", CutOff(before, shorter, 20000), shorter, true},
        {"longer: nothing written", CutOff(before, longer, 0), longer, true},
        {"longer: nine pages written", CutOff(before, longer, 9 * kPage), longer, true},
        {"longer: all written", CutOff(before, longer, 40000), longer, true},
        {"cut off within a page", CutOff(before, after, 3 * kPage + 100), after, false},
        {"one byte neither", oneByteNeither, after, false},
        {"shorter: a byte past its end not before's", tailNotBefores, shorter, false},
        {"another save", fixture::Noise(32768, 5), after, false},
        {"a byte short of either", std::vector<uint8_t>(before.begin(), before.end() - 1), after, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(file::IsMixOf(c.bytes, before, file::DigestOf(c.after)), c.mix) << c.what;
}

}  // namespace
