/*
 * Checks CheckLoad's verdict on a file that was read: first the read status, then the length, then
 * the party count, then each counted species. Every case also checks the dex numbers listed for
 * the members read before a refusal. Images come from fixture::MakeSave, which builds an
 * international save from the given members. TakesImage is checked for which verdicts keep the
 * bytes.
 */
#include "save/LoadCheck.h"

#include <gtest/gtest.h>

#include "save/SaveLayout.h"
#include "support/FixtureSave.h"

namespace {

using save::LoadVerdict;

TEST(CheckLoad, FileSizesAtTheBounds) {
    // Lengths from 13604 to 50000 bytes load; one byte outside either bound is WrongLength, and so
    // is an empty file.
    struct Case { size_t size; LoadVerdict verdict; } cases[] = {
        {0, LoadVerdict::WrongLength},     {13603, LoadVerdict::WrongLength}, {13604, LoadVerdict::Loaded},
        {50000, LoadVerdict::Loaded},      {50001, LoadVerdict::WrongLength}, {65536, LoadVerdict::WrongLength}};
    for (auto c : cases) {
        SCOPED_TRACE(c.size);
        std::vector<uint8_t> bytes(c.size, 0);
        // Only files longer than the party offset get a real party, so their length is all that
        // can fail; shorter ones stay zero.
        if (c.size > save::kInternational.party) bytes = fixture::MakeSave({fixture::OfSpecies(84)}, c.size);
        EXPECT_EQ(save::CheckLoad(file::FileReadStatus::Ok, bytes).verdict, c.verdict);
    }
    // A read status other than Ok decides before any byte is looked at, even on an empty image.
    EXPECT_EQ(save::CheckLoad(file::FileReadStatus::WrongSize, {}).verdict, LoadVerdict::WrongLength);
    EXPECT_EQ(save::CheckLoad(file::FileReadStatus::CannotRead, {}).verdict, LoadVerdict::Unreadable);
}

TEST(CheckLoad, PartyChecksInTheirOrderListingTheMembersBeforeABadSpecies) {
    auto withCount = [](uint8_t count) {
        // Six members; the expectations list the stored species 153, 84 and 21 as dex 1, 25 and
        // 151.
        auto image = fixture::MakeSave({fixture::OfSpecies(153), fixture::OfSpecies(84), fixture::OfSpecies(21), fixture::OfSpecies(84), fixture::OfSpecies(21), fixture::OfSpecies(84)});
        // Only the count byte at the party offset changes, so the species list stays as built.
        image[save::kInternational.party] = count;
        return image;
    };
    auto badThird = withCount(3);
    // 31 is a byte the case expects to name no species; the two members before it are still
    // listed.
    badThird[save::kInternational.PartySpeciesAt(2)] = 31;  // no species
    auto badFirstOfSeven = withCount(7);
    // With a count of 7 and species 0 first, the case expects TooManyMembers, so the count is
    // checked before any species and nothing is listed.
    badFirstOfSeven[save::kInternational.PartySpeciesAt(0)] = 0;
    struct Case { const char* name; std::vector<uint8_t> image; LoadVerdict verdict; std::vector<uint8_t> listed; } cases[] = {
        {"count 0", withCount(0), LoadVerdict::NoMembers, {}},
        {"count 7 before species", badFirstOfSeven, LoadVerdict::TooManyMembers, {}},
        {"count 255", withCount(255), LoadVerdict::TooManyMembers, {}},
        {"third species", badThird, LoadVerdict::BadSpecies, {1, 25}},
        {"count 6", withCount(6), LoadVerdict::Loaded, {1, 25, 151, 25, 151, 25}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        save::LoadCheck check = save::CheckLoad(file::FileReadStatus::Ok, c.image);
        EXPECT_EQ(check.verdict, c.verdict);
        EXPECT_EQ(check.listedDex, c.listed);
    }
}

// Only members below the count are examined: slots 2 to 5 cleared to 0 and a flipped checksum byte
// still load.
TEST(CheckLoad, SpeciesAboveTheCountAndTheChecksumAreNotExamined) {
    auto image = fixture::MakeSave({fixture::OfSpecies(84), fixture::OfSpecies(21)});
    for (uint8_t i = 2; i < 6; ++i) image[save::kInternational.PartySpeciesAt(i)] = 0;
    image[save::kInternational.checksumByte] ^= 0xFF;
    EXPECT_EQ(save::CheckLoad(file::FileReadStatus::Ok, image).verdict, LoadVerdict::Loaded);
}

TEST(CheckLoad, ASaveIsTakenOnceItIsTheInternationalGamesLength) {
    // TakesImage holds only for verdicts about the party; a file refused for its read, its length
    // or as a Japanese save is not kept.
    struct Case { LoadVerdict verdict; bool image; } cases[] = {
        {LoadVerdict::Unreadable, false},   {LoadVerdict::WrongLength, false},  {LoadVerdict::JapaneseSave, false},
        {LoadVerdict::NoMembers, true},     {LoadVerdict::TooManyMembers, true}, {LoadVerdict::BadSpecies, true},
        {LoadVerdict::Loaded, true}};
    for (auto c : cases) EXPECT_EQ(save::TakesImage(c.verdict), c.image) << int(c.verdict);
}

}  // namespace
