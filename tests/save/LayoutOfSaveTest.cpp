/*
 * Checks how DecideLayout tells a save written by the international games from one written by the
 * Japanese ones, and how sure it is: Sure when a layout's checksum holds, Structure when only the
 * bytes' structure tells, and Either when the bytes read in both layouts. Images start from sound
 * fixture saves and are spoiled in three ways: a stale checksum, a changed party byte, and a write
 * torn partway. CheckLoad builds on that decision. It takes the layout the user chose only where
 * the bytes leave it open, and it refuses a possible Japanese save when only the international
 * layout is taken.
 */
#include "save/LayoutOfSave.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "save/LoadCheck.h"
#include "save/SaveLayout.h"
#include "support/JapaneseSoundSave.h"
#include "support/LayoutOpenSave.h"
#include "support/SoundSave.h"

namespace {

namespace ja = fixture::japanese;

// Where the international games keep what these tests change.
constexpr size_t kMoney = 0x25F3, kFirstLevel = 0x2F34 + 33, kInternationalChecksum = 0x3523;
// Byte 33 of the first party record, the level by its name. Setting it to 60 changes the party
// without touching the checksum.
constexpr size_t kJapaneseFirstLevel = ja::kPartyRecords + 33;

// A write of edited that stopped at byte at: the file holds its new bytes
// before it and its old ones (before) from it on, the checksum the old one.
std::vector<uint8_t> Torn(const std::vector<uint8_t>& before, std::vector<uint8_t> edited, size_t at) {
    // Example: torn at 0x2F40, the English edit keeps its new money at 0x25F3, but the level at
    // 0x2F55 and the checksum at 0x3523 go back to the old ones. The result matches neither the
    // new sum nor the old one.
    std::copy(before.begin() + long(at), before.end(), edited.begin() + long(at));
    return edited;
}

TEST(DecideLayout, ReadsEachSaveInItsOwnLayoutUnlessTheBytesCannotTell) {
    using B = save::LayoutBasis;
    using K = save::LayoutKind;
    const std::vector<uint8_t> english = fixture::SoundSave();
    const std::vector<uint8_t> japanese = ja::SoundSave();

    std::vector<uint8_t> englishStale = english;
    // Bits in the money change without a reseal, so the stored checksum no longer matches.
    englishStale[kMoney] ^= 0x11;
    std::vector<uint8_t> englishPartyByte = english;
    englishPartyByte[kFirstLevel] = 60;
    // Money and level both change and the image is resealed, so its sum holds; only Torn spoils
    // it.
    std::vector<uint8_t> englishEdited = englishPartyByte;
    englishEdited[kMoney] = 0x22;
    fixture::SealMainData(englishEdited);

    std::vector<uint8_t> japaneseStale = japanese;
    japaneseStale[ja::kMoney] ^= 0x11;
    std::vector<uint8_t> japanesePartyByte = japanese;
    japanesePartyByte[kJapaneseFirstLevel] = 60;
    std::vector<uint8_t> japaneseEdited = japanesePartyByte;
    japaneseEdited[ja::kMoney] = 0x22;
    ja::SealMainData(japaneseEdited);
    // Right by the international games' sum too: the structure still tells.
    std::vector<uint8_t> japaneseBothSums = japaneseStale;
    fixture::SealMainData(japaneseBothSums);
    ja::SealMainData(japaneseBothSums);

    struct Case {
        const char* name;
        std::vector<uint8_t> image;
        K kind;
        B basis;
    } cases[] = {
        {"English, as the game wrote it", english, K::International, B::Sure},
        {"English, checksum stale", englishStale, K::International, B::Structure},
        {"English, one byte of its party changed", englishPartyByte, K::International, B::Structure},
        {"English, a write torn in its party", Torn(english, englishEdited, 0x2F40), K::International, B::Structure},
        {"Japanese, as the game wrote it", japanese, K::Japanese, B::Sure},
        {"Japanese, checksum stale", japaneseStale, K::Japanese, B::Structure},
        {"Japanese, one byte of its party changed", japanesePartyByte, K::Japanese, B::Structure},
        {"Japanese, a write torn in its party", Torn(japanese, japaneseEdited, 0x2EE0), K::Japanese, B::Structure},
        {"Japanese, both layouts' checksums right", japaneseBothSums, K::Japanese, B::Sure},
        {"both layouts' marks, nothing else", fixture::ReadsInBothLayouts(), K::International, B::Either},
        {"blank, as an emulator makes one", std::vector<uint8_t>(32768, 0xFF), K::International, B::Structure},
    };
    // decided.layout is dereferenced, so every image here, the blank one included, must yield a
    // layout.
    for (const Case& c : cases) {
        const save::LayoutDecision decided = save::DecideLayout(c.image);
        EXPECT_EQ(decided.layout->kind, c.kind) << c.name;
        EXPECT_EQ(decided.basis, c.basis) << c.name;
    }
}

TEST(CheckLoad, TakesTheLayoutTheUserChoseOnlyWhereTheBytesLeaveItOpen) {
    // The last argument is the user's choice. For this image DecideLayout says Either, and
    // CheckLoad takes the choice and reports Structure as its basis.
    const save::LoadCheck open = save::CheckLoad(file::FileReadStatus::Ok, fixture::ReadsInBothLayouts(),
                                                 save::LayoutsTaken::Every, &save::kJapanese);
    EXPECT_EQ(open.layout, &save::kJapanese);
    EXPECT_EQ(open.layoutBasis, save::LayoutBasis::Structure);
    // A sound international save is Sure, so the choice of the Japanese layout is passed over.
    const save::LoadCheck sure =
        save::CheckLoad(file::FileReadStatus::Ok, fixture::SoundSave(), save::LayoutsTaken::Every, &save::kJapanese);
    EXPECT_EQ(sure.layout, &save::kInternational);
}

TEST(CheckLoad, OfTheInternationalLayoutAloneRefusesWhatMayBeAJapaneseSave) {
    // Both a plain Japanese save and an image that reads in either layout are refused when only
    // the international layout may load.
    for (const auto& image : {ja::SoundSave(), fixture::ReadsInBothLayouts()})
        EXPECT_EQ(save::CheckLoad(file::FileReadStatus::Ok, image, save::LayoutsTaken::InternationalOnly).verdict,
                  save::LoadVerdict::JapaneseSave);
    // A sound international save still loads under the same restriction.
    EXPECT_EQ(save::CheckLoad(file::FileReadStatus::Ok, fixture::SoundSave(), save::LayoutsTaken::InternationalOnly).verdict,
              save::LoadVerdict::Loaded);
}

}  // namespace
