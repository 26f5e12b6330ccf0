#include "save/LayoutOfSave.h"

#include <gtest/gtest.h>

#include "save/LoadCheck.h"
#include "save/SaveChecksum.h"
#include "save/SaveLayout.h"
#include "support/FixtureSave.h"

namespace {

constexpr size_t kJapaneseCount = 0x2ED5;
constexpr size_t kJapaneseChecksum = 0x3594;

// An international save of one member with a true checksum.
std::vector<uint8_t> International() {
    std::vector<uint8_t> image = fixture::MakeSave({fixture::Member()});
    image[save::kInternational.checksumByte] = save::SaveChecksum(image.data(), save::kInternational);
    return image;
}

// The bytes a Japanese save has where the editor looks: a party list of
// count members ended by 0xFF, and its own checksum right; where the
// international games keep theirs, a sound party list of one.
std::vector<uint8_t> Japanese(uint8_t count = 2) {
    std::vector<uint8_t> image = fixture::MakeSave({fixture::Member()});
    image[0x2F2E] = 0xFF;
    image[kJapaneseCount] = count;
    image[kJapaneseCount + 1 + count] = 0xFF;
    image[save::kInternational.checksumByte] = uint8_t(~save::SaveChecksum(image.data(), save::kInternational));
    image[kJapaneseChecksum] = save::ChecksumOf(image.data(), 0x2598, 0x3593);
    return image;
}

TEST(LayoutOf, JapaneseOnlyWhenEveryMarkOfAJapaneseSaveIsThere) {
    std::vector<uint8_t> internationalChecksumRight = Japanese();
    internationalChecksumRight[save::kInternational.checksumByte] = save::SaveChecksum(internationalChecksumRight.data(), save::kInternational);
    internationalChecksumRight[kJapaneseChecksum] = save::ChecksumOf(internationalChecksumRight.data(), 0x2598, 0x3593);
    // Both checksums right by chance: the party lists tell.
    std::vector<uint8_t> onlyTheJapanesePartySound = Japanese();
    onlyTheJapanesePartySound[0x2F2E] = 0x00;
    onlyTheJapanesePartySound[save::kInternational.checksumByte] =
        save::SaveChecksum(onlyTheJapanesePartySound.data(), save::kInternational);
    onlyTheJapanesePartySound[kJapaneseChecksum] = save::ChecksumOf(onlyTheJapanesePartySound.data(), 0x2598, 0x3593);
    std::vector<uint8_t> japaneseChecksumWrong = Japanese();
    japaneseChecksumWrong[kJapaneseChecksum] ^= 1;
    std::vector<uint8_t> countSeven = Japanese(7);
    std::vector<uint8_t> noListEnd = Japanese(3);
    noListEnd[kJapaneseCount + 4] = 0x00;
    noListEnd[kJapaneseChecksum] = save::ChecksumOf(noListEnd.data(), 0x2598, 0x3593);
    std::vector<uint8_t> internationalChecksumWrong = International();
    internationalChecksumWrong[save::kInternational.checksumByte] ^= 0x55;
    std::vector<uint8_t> tooShortForIt = Japanese();
    tooShortForIt.resize(kJapaneseChecksum);

    struct Case { const char* name; std::vector<uint8_t> image; bool japanese; } cases[] = {
        {"Japanese, no member yet", Japanese(0), true},
        {"Japanese, one member", Japanese(1), true},
        {"Japanese, six members", Japanese(6), true},
        {"international checksum right, both party lists sound", internationalChecksumRight, false},
        {"both checksums right, the Japanese party list alone sound", onlyTheJapanesePartySound, true},
        {"Japanese checksum wrong", japaneseChecksumWrong, false},
        {"Japanese party of seven", countSeven, false},
        {"Japanese party list not ended", noListEnd, false},
        {"international, checksum damaged", internationalChecksumWrong, false},
        {"international, checksum true", International(), false},
        {"too short to hold a Japanese checksum", tooShortForIt, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(save::LayoutOf(c.image).kind, c.japanese ? save::LayoutKind::Japanese : save::LayoutKind::International)
            << c.name;
}

TEST(CheckLoad, TakesAJapaneseSaveInItsLayoutAndADamagedInternationalOneInTheirs) {
    const save::LoadCheck check = save::CheckLoad(file::FileReadStatus::Ok, Japanese());
    EXPECT_TRUE(save::TakesImage(check.verdict));
    EXPECT_EQ(check.layout, &save::kJapanese);
    EXPECT_TRUE(check.checksumAccepted);
    std::vector<uint8_t> damaged = International();
    damaged[save::kInternational.checksumByte] ^= 0x55;
    const save::LoadCheck international = save::CheckLoad(file::FileReadStatus::Ok, damaged);
    EXPECT_EQ(international.verdict, save::LoadVerdict::Loaded);
    EXPECT_EQ(international.layout, &save::kInternational);
    EXPECT_FALSE(international.checksumAccepted);
}

TEST(CheckLoad, OfTheInternationalLayoutAloneRefusesAJapaneseSaveRightAfterItsLength) {
    const save::LoadCheck check =
        save::CheckLoad(file::FileReadStatus::Ok, Japanese(), save::LayoutsTaken::InternationalOnly);
    EXPECT_EQ(check.verdict, save::LoadVerdict::JapaneseSave);
    EXPECT_FALSE(save::TakesImage(check.verdict));
    EXPECT_EQ(save::CheckLoad(file::FileReadStatus::Ok, International(), save::LayoutsTaken::InternationalOnly).verdict,
              save::LoadVerdict::Loaded);
}

}  // namespace
