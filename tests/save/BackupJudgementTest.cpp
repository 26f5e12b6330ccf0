// A backup is judged as the game judges a save when it starts: only what
// the game refuses (its main checksum, no save at all, a layout it cannot
// read) keeps a restore that is not told which from taking it; what the
// game ignores or undoes comes along as findings.
#include "save/BackupJudgement.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "save/SaveChecksum.h"
#include "save/SaveLayout.h"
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
    const Bytes mainRefused = Changed([](Bytes& image) { image[save::kChecksumByte] ^= 0xFF; }, false);
    const Bytes noNameEnd = Changed([](Bytes& image) { std::fill_n(&image[save::kPlayerNameOffset], 11, 0x80); });
    Bytes japanese = fixture::SoundSave();
    // A Japanese party list of one, sound under its own checksum, where the
    // international checksum is wrong.
    japanese[0x2ED5] = 1;
    japanese[0x2ED7] = 0xFF;
    japanese[save::kChecksumByte] = uint8_t(~save::SaveChecksum(japanese.data()));
    japanese[0x3594] = save::ChecksumOf(japanese.data(), 0x2598, 0x3593);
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
        {"a Japanese save", japanese, false, BackupVerdict::JapaneseSave, {}, false},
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
    const Bytes otherId = Changed([](Bytes& image) { image[save::kPlayerIdOffset + 1] ^= 0x01; });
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

}  // namespace
