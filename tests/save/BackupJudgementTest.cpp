// A backup is judged as the game judges a save when it starts: only what
// the game refuses (its main checksum, no save at all) keeps a restore that
// is not told which from taking it; what the game ignores or undoes comes
// along as findings. A save of either layout is judged in its own.
#include "save/BackupJudgement.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "save/SaveLayout.h"
#include "support/JapaneseSoundSave.h"
#include "support/SoundSave.h"

namespace {

using Bytes = std::vector<uint8_t>;
using save::BackupVerdict;

// The sound save changed by change, its checksums the game's again when seal.
template <class Change>
Bytes Changed(Change change, bool seal = true) {
    Bytes image = fixture::SoundSave();
    change(image);
    if (seal) {
        fixture::SealBanks(image);
        fixture::SealMainData(image);
    }
    return image;
}

std::vector<std::string> PlacesOf(const std::vector<save::Finding>& findings) {
    std::vector<std::string> where;
    for (const save::Finding& f : findings) where.push_back(f.where);
    return where;
}

TEST(BackupJudgement, OnlyWhatTheGameRefusesKeepsAnUnnamedRestoreAway) {
    // A box's bytes changed after its bank was stamped: both of the bank's
    // checksums are stale, which the game never reads.
    const Bytes staleBank = Changed([](Bytes& image) { image[0x4000 + 0x16] ^= 0x01; }, false);
    const Bytes mainRefused = Changed([](Bytes& image) { image[save::kInternational.checksumByte] ^= 0xFF; }, false);
    const Bytes noNameEnd =
        Changed([](Bytes& image) { std::fill_n(&image[save::kInternational.playerName], 11, 0x80); });
    const struct {
        const char* what;
        Bytes bytes;
        bool torn;
        BackupVerdict verdict;
        std::vector<std::string> findings;
        bool restoredUnnamed;
    } cases[] = {
        {"a sound save", fixture::SoundSave(), false, BackupVerdict::GameTakes, {}, true},
        {"stale box checksums", staleBank, false, BackupVerdict::GameTakes, {"checksum.bank2", "checksum.box1"}, true},
        {"torn bytes", fixture::SoundSave(), true, BackupVerdict::Torn, {}, false},
        {"a main checksum the game refuses", mainRefused, false, BackupVerdict::ChecksumRefused, {}, false},
        {"no end mark in the player's name", noNameEnd, false, BackupVerdict::GameSeesNoSave, {}, false},
        {"a blank file", Bytes(32768, 0xFF), false, BackupVerdict::NoGameSaved, {}, false},
        {"100 bytes", Bytes(100, 0x42), false, BackupVerdict::NoSave, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const save::BackupJudgement judgement = save::JudgeBackupBytes(c.bytes, c.torn, fixture::SoundSave());
        EXPECT_EQ(judgement.verdict, c.verdict);
        EXPECT_EQ(PlacesOf(judgement.findings), c.findings);
        EXPECT_EQ(save::RestoredUnnamed(judgement), c.restoredUnnamed);
    }
}

// A backup of another player's game is no backup of this save's: the game
// takes it, but a restore takes it only when told which.
TEST(BackupJudgement, ABackupOfAnotherGameIsTakenOnlyWhenNamed) {
    const Bytes otherId = Changed([](Bytes& image) { image[save::kInternational.playerId + 1] ^= 0x01; });
    const save::BackupJudgement judged = save::JudgeBackupBytes(otherId, false, fixture::SoundSave());
    EXPECT_EQ(judged.verdict, BackupVerdict::GameTakes);
    ASSERT_TRUE(judged.otherGame.has_value());
    EXPECT_EQ(judged.otherGame->bytes.id, 4660 ^ 0x01);
    EXPECT_EQ(judged.otherGame->file.id, 4660);
    EXPECT_FALSE(save::RestoredUnnamed(judged));
    // With nothing to compare it with (the save gone, or no save), it is the save's.
    for (const Bytes& now : {Bytes(), Bytes(32768, 0xFF)}) {
        const save::BackupJudgement alone = save::JudgeBackupBytes(otherId, false, now);
        EXPECT_FALSE(alone.otherGame.has_value());
        EXPECT_TRUE(save::RestoredUnnamed(alone));
    }
}

// A backup of a Japanese save is judged in the Japanese games' layout: the
// game takes it, and its player is read where those games keep the name and
// the ID.
TEST(BackupJudgement, ABackupOfAJapaneseSaveIsJudgedInItsOwnLayout) {
    namespace jp = fixture::japanese;
    const save::BackupJudgement same = save::JudgeBackupBytes(jp::SoundSave(), false, jp::SoundSave());
    EXPECT_EQ(same.verdict, BackupVerdict::GameTakes);
    EXPECT_EQ(PlacesOf(same.findings), std::vector<std::string>{});
    EXPECT_TRUE(save::RestoredUnnamed(same));

    const save::BackupJudgement ofEnglish = save::JudgeBackupBytes(jp::SoundSave(), false, fixture::SoundSave());
    ASSERT_TRUE(ofEnglish.otherGame.has_value());
    EXPECT_EQ(std::vector<uint8_t>(ofEnglish.otherGame->bytes.name.begin(), ofEnglish.otherGame->bytes.name.begin() + 6),
              jp::kSatoshi);
    EXPECT_EQ(ofEnglish.otherGame->bytes.id, 0x1234);
    EXPECT_FALSE(save::RestoredUnnamed(ofEnglish));
}

}  // namespace
