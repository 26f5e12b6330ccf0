/*
 * Checks save::FindingsOf on sound fixture saves that have one planted fault each, and on the
 * whole list it returns: each finding's place string, its kind and the numbers it carries. Each
 * test takes a fixture image, writes bytes at fixed offsets, and reseals the checksums it did not
 * mean to break. Only then does it ask for findings, so that the planted fault is the only one
 * present. Later tests narrow the regions asked for and show which checksums follow them.
 */
#include "save/SaveFindings.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/FixtureSave.h"
#include "support/JapaneseSoundSave.h"
#include "support/SoundSave.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Keeps the place strings in their found order, so a whole list can be compared at once or printed
// in a failure message.
std::vector<std::string> WhereOf(const std::vector<save::Finding>& findings) {
    std::vector<std::string> where;
    for (const auto& f : findings) where.push_back(f.where);
    return where;
}

// Both image sizes must give no finding. The message is built only when the expectation fails, and
// it names the first finding's place.
TEST(SaveFindings, ASoundSaveHasNone) {
    for (size_t size : {size_t(13604), size_t(32768)}) {
        const auto findings = save::FindingsOf(fixture::SoundSave(size), save::kInternational, save::Edition::RedBlue);
        EXPECT_TRUE(findings.empty()) << size << ": " << (findings.empty() ? "" : findings[0].where);
    }
}

// Each fault alone in a sound save, found where it lies and nowhere else.
TEST(SaveFindings, EachFaultIsFoundWhereItLies) {
    // sealMain and sealBanks say which checksums are recomputed after the fault is written. The
    // checksum cases leave their own area unsealed, so the flipped byte stays a mismatch.
    struct Case {
        const char* name;
        std::function<void(Bytes&)> fault;
        // An empty where marks a case that must give no finding at all; its kind is then never
        // compared.
        bool sealMain, sealBanks;
        std::string where;
        save::FindingKind kind;
    } cases[] = {
        {"main checksum", [](Bytes& b) { b[0x3523] ^= 1; }, false, true, "checksum.main", save::FindingKind::MainChecksum},
        {"bank 2 checksum", [](Bytes& b) { b[0x5A4C] ^= 1; }, true, false, "checksum.bank2", save::FindingKind::BankChecksum},
        {"box 8 checksum", [](Bytes& b) { b[0x7A4E] ^= 1; }, true, false, "checksum.box8", save::FindingKind::BoxChecksum},
        {"player name without end mark", [](Bytes& b) { std::fill(&b[0x2598], &b[0x25A3], 0x80); }, true, true,
         "trainer.name", save::FindingKind::NoEndInPlayerName},
        {"rival name empty", [](Bytes& b) { b[0x25F6] = 0x50; }, true, true, "trainer.rival", save::FindingKind::NoEndInName},
        {"money not BCD", [](Bytes& b) { b[0x25F4] = 0x3A; }, true, true, "trainer.money", save::FindingKind::MoneyNotDecimal},
        {"coins not BCD", [](Bytes& b) { b[0x2850] = 0xF0; }, true, true, "trainer.coins", save::FindingKind::CoinsNotDecimal},
        {"play time seconds 60", [](Bytes& b) { b[0x2CF0] = 60; }, true, true, "trainer.play_time", save::FindingKind::PlayTimeBeyond59},
        {"bag count 21", [](Bytes& b) { b[0x25C9] = 21; }, true, true, "bag", save::FindingKind::ListOverCapacity},
        {"bag without end mark", [](Bytes& b) { b[0x25CC] = 0x14; }, true, true, "bag", save::FindingKind::NoEndAfterItems},
        {"bag item no item", [](Bytes& b) { b[0x25CA] = 0x60; }, true, true, "bag.1", save::FindingKind::NoSuchItem},
        {"bag quantity 0", [](Bytes& b) { b[0x25CB] = 0; }, true, true, "bag.1", save::FindingKind::QuantityOutOfRange},
        {"bag quantity 100", [](Bytes& b) { b[0x25CB] = 100; }, true, true, "bag.1", save::FindingKind::QuantityOutOfRange},
        {"pc items count 51", [](Bytes& b) { b[0x27E6] = 51; }, true, true, "pc_items", save::FindingKind::ListOverCapacity},
        {"party count 7", [](Bytes& b) { b[0x2F2C] = 7; }, true, true, "party", save::FindingKind::ListOverCapacity},
        {"party list without end mark", [](Bytes& b) { b[0x2F2E] = 0x99; }, true, true, "party", save::FindingKind::NoEndAfterSpecies},
        {"party list disagrees with the record", [](Bytes& b) { b[0x2F2D] = 0x09; }, true, true, "party.1", save::FindingKind::SpeciesListDiffers},
        {"level the experience does not give", [](Bytes& b) { b[0x2F34 + 33] = 6; }, true, true, "party.1", save::FindingKind::LevelNotOfExperience},
        {"defense below 4", [](Bytes& b) { b[0x2F34 + 38] = 0, b[0x2F34 + 39] = 3; }, true, true, "party.1", save::FindingKind::StatBelowLeast},
        {"stats not the formula's", [](Bytes& b) { b[0x2F34 + 37] = 10; }, true, true, "party.1", save::FindingKind::StatsNotOfFormula},
        {"PP above the move's", [](Bytes& b) { b[0x2F34 + 29] = 36; }, true, true, "party.1", save::FindingKind::PpAboveMost},
        {"PP Ups allow more", [](Bytes& b) { b[0x2F34 + 29] = 0xC0 | 56; }, true, true, "", save::FindingKind::PpAboveMost},
        {"a gap between moves", [](Bytes& b) { b[0x2F34 + 8] = 0, b[0x2F34 + 29] = 0; }, true, true, "party.1", save::FindingKind::MoveAfterEmptySlot},
        {"a move known twice", [](Bytes& b) { b[0x2F34 + 9] = 33, b[0x2F34 + 30] = 35; }, true, true, "party.1",
         save::FindingKind::MoveKnownTwice},
        {"nickname without end mark", [](Bytes& b) { std::fill(&b[0x307E], &b[0x3089], 0x81); }, true, true,
         "party.1.nickname", save::FindingKind::NoEndInName},
        {"box number 12", [](Bytes& b) { b[0x284C] = 0x80 | 12; }, true, true, "boxes.current", save::FindingKind::CurrentBoxBroken},
        {"box 3 written, boxes never formatted",
         [](Bytes& b) {
             // Clearing the current-box byte makes the save read as one whose boxes were never
             // changed, so box 3 holding two members is the fault.
             b[0x284C] = 0x00;
             fixture::PutBox(b, 0x48C4, 2);
         },
         true, true, "boxes.3", save::FindingKind::UnformattedBoxHolds},
        {"box 5 with a bad member", [](Bytes& b) { fixture::PutBox(b, 0x5188, 1), b[0x5188 + 0x16 + 14] = 0x30; }, true,
         true, "boxes.5.1", save::FindingKind::ExperienceBeyondLevel100},
        {"current box's bank slot not empty", [](Bytes& b) { fixture::PutBox(b, 0x4000, 1); }, true, true, "boxes.1",
         save::FindingKind::CurrentBoxSlotFilled},
        {"Day Care member without a species", [](Bytes& b) { b[0x2CF4] = 1, b[0x2D0B] = 0; }, true, true, "daycare",
         save::FindingKind::NoSuchSpecies},
        {"a boxed member with HP above the formula's maximum at its level",
         [](Bytes& b) { fixture::PutBox(b, 0x5188, 1), b[0x5188 + 0x16 + 1] = 0, b[0x5188 + 0x16 + 2] = 31; }, true, true,
         "boxes.5.1", save::FindingKind::HpAboveMost},
        {"a party member with HP above its max HP", [](Bytes& b) { b[0x2F34 + 2] = 20; }, true, true, "party.1",
         save::FindingKind::HpAboveMost},
        {"a traded member above the level one badge makes it obey",
         [](Bytes& b) { fixture::PutBox(b, 0x5188, 1), b[0x5188 + 0x16 + 3] = 11, b[0x5188 + 0x16 + 13] = 0x35; },
         true, true, "boxes.5.1", save::FindingKind::ObeysNot},
        {"a party member with types not its species'", [](Bytes& b) { b[0x2F34 + 5] = 0, b[0x2F34 + 6] = 0; }, true, true,
         "party.1", save::FindingKind::TypesNotOfSpecies},
        {"a Day Care member with types not its species'",
         [](Bytes& b) {
             // A full sound record and both names are copied in before the types are changed. This
             // way, only the types disagree, and not a missing species or name.
             const Bytes record = fixture::SoundBoxRecord(), nickname = fixture::GameName("BULBA"), ot = fixture::GameName("ASH");
             std::copy(record.begin(), record.end(), &b[0x2D0B]);
             std::copy(nickname.begin(), nickname.end(), &b[0x2CF5]);
             std::copy(ot.begin(), ot.end(), &b[0x2D00]);
             b[0x2CF4] = 1, b[0x2D0B + 6] = 0x16;  // GRASS/GRASS
         },
         true, true, "daycare", save::FindingKind::TypesNotOfSpecies},
    };
    // SCOPED_TRACE adds the case name to every failure inside this iteration.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes image = fixture::SoundSave();
        // The fault goes in before sealing. Sealing afterwards folds the changed bytes into the
        // recomputed checksums, so that checksums are not reported for non-checksum cases.
        c.fault(image);
        if (c.sealBanks) fixture::SealBanks(image);
        if (c.sealMain) fixture::SealMainData(image);
        const auto findings = save::FindingsOf(image, save::kInternational, save::Edition::RedBlue);
        if (c.where.empty()) {
            // The streamed message runs only when findings is non-empty, so indexing its first
            // place is valid there.
            EXPECT_TRUE(findings.empty()) << WhereOf(findings)[0];
            continue;
        }
        // A fault may bring others at the same place: a level raised alone
        // leaves the stats behind it too.
        ASSERT_FALSE(findings.empty());
        // Every finding must sit at the case's place, but only the first is required to be of the
        // case's kind.
        for (const std::string& where : WhereOf(findings)) EXPECT_EQ(where, c.where);
        EXPECT_EQ(findings[0].kind, c.kind);
        // Whether the game would take the save unchanged must agree with whether the expected kind
        // counts as information only.
        EXPECT_EQ(save::GameAcceptsAsIs(findings), save::IsInformation(c.kind));
    }
}

// Writing level 50 over the sound member, and sealing only the main data, leaves experience and
// stats as they were.
TEST(SaveFindings, ALevelFindingCarriesTheLevelTheGameWillSet) {
    Bytes image = fixture::SoundSave();
    image[0x2F34 + 33] = 50;
    fixture::SealMainData(image);
    const auto findings = save::FindingsOf(image, save::kInternational, save::Edition::RedBlue);
    ASSERT_FALSE(findings.empty());
    // The finding's numbers begin with the 50 just written. The whole Finding must match, numbers
    // included.
    EXPECT_EQ(findings[0], (save::Finding{"party.1", save::FindingKind::LevelNotOfExperience, {50, 135, 5}}));
}

// The game battles with the stored types: the finding carries them and the
// species' own, which the game would write at its next evolution.
TEST(SaveFindings, ATypesFindingCarriesTheStoredTypesAndTheSpecies) {
    // The first box member in box 5 is made a different species, in both the list and the record,
    // and its type bytes are zeroed. Bank checksums are then resealed.
    Bytes image = fixture::SoundSave();
    fixture::PutBox(image, 0x5188, 1);
    image[0x5188 + 1] = 0x16, image[0x5188 + 0x16] = 0x16;  // GYARADOS, in the list and the record
    image[0x5188 + 0x16 + 5] = 0, image[0x5188 + 0x16 + 6] = 0;
    fixture::SealBanks(image);
    Bytes japanese = fixture::japanese::SoundSave();
    // Adding one record size to the first party record's offset lands on the second party member,
    // hence the expected "party.2".
    const size_t pikachu = fixture::japanese::kPartyRecords + fixture::japanese::kPartyRecordSize;
    japanese[pikachu + 5] = 0x14, japanese[pikachu + 6] = 0x14;  // FIRE, the party's second a PIKACHU
    fixture::japanese::SealMainData(japanese);
    const struct {
        const char* what;
        const Bytes& image;
        const save::SaveLayout& layout;
        save::Finding expected;
    } cases[] = {
        {"international", image, save::kInternational, {"boxes.5.1", save::FindingKind::TypesNotOfSpecies, {0x00, 0x00, 0x15, 0x02}}},
        {"Japanese", japanese, save::kJapanese, {"party.2", save::FindingKind::TypesNotOfSpecies, {0x14, 0x14, 0x17, 0x17}}},
    };
    // Only type findings are kept, so other findings the changes may raise do not affect the
    // comparison.
    for (const auto& c : cases) {
        std::vector<save::Finding> types;
        for (const save::Finding& f : save::FindingsOf(c.image, c.layout, save::Edition::RedBlue))
            if (f.kind == save::FindingKind::TypesNotOfSpecies) types.push_back(f);
        EXPECT_EQ(types, std::vector<save::Finding>{c.expected}) << c.what;
    }
}

// Each move known again names the move and the slot that knows it first;
// moves after a gap, which the game cannot choose, are not looked at.
TEST(SaveFindings, AMoveKnownTwiceCarriesTheMoveAndBothSlots) {
    // Each case sets all four move slots of the first party member. The expected list holds the
    // findings of that kind exactly, in order.
    const struct Case {
        const char* name;
        std::array<uint8_t, 4> moves;
        std::vector<save::Finding> expected;
    } cases[] = {
        {"SURF in slots 1 and 3", {57, 45, 57, 0}, {{"party.1", save::FindingKind::MoveKnownTwice, {57, 1, 3}}}},
        {"four SURF", {57, 57, 57, 57},
         {{"party.1", save::FindingKind::MoveKnownTwice, {57, 1, 2}},
          {"party.1", save::FindingKind::MoveKnownTwice, {57, 1, 3}},
          {"party.1", save::FindingKind::MoveKnownTwice, {57, 1, 4}}}},
        {"TACKLE again after a gap", {33, 0, 33, 0}, {}},
    };
    for (const Case& c : cases) {
        Bytes image = fixture::SoundSave();
        // Each non-empty slot gets a PP of 15 and each empty slot gets zero, so the PP bytes
        // follow the moves written.
        for (size_t k = 0; k < 4; ++k) image[0x2F34 + 8 + k] = c.moves[k], image[0x2F34 + 29 + k] = c.moves[k] ? 15 : 0;
        fixture::SealMainData(image);
        std::vector<save::Finding> twice;
        for (const save::Finding& f : save::FindingsOf(image, save::kInternational, save::Edition::RedBlue))
            if (f.kind == save::FindingKind::MoveKnownTwice) twice.push_back(f);
        EXPECT_EQ(twice, c.expected) << c.name;
    }
}

// Bank checksums are never resealed here, yet no finding is expected. Banks the game never wrote
// are not judged by their checksums.
TEST(SaveFindings, BoxChecksumsOfBanksTheGameNeverWroteAreNoFault) {
    Bytes image = fixture::SoundSave();
    image[0x284C] = 0x00;  // never changed boxes: banks 2 and 3 are what a cleared cartridge holds
    // Everything from 0x4000 to the end of the image becomes 0xFF, which covers both box banks.
    std::fill(image.begin() + 0x4000, image.end(), 0xFF);
    fixture::SealMainData(image);
    EXPECT_TRUE(save::FindingsOf(image, save::kInternational, save::Edition::RedBlue).empty());
}

// A bank's checksum is looked at with any of its six boxes, a box's with
// that box: a caller asking for some regions gets only the checksums of those.
TEST(SaveFindings, BankAndBoxChecksumsFollowTheBoxesAskedFor) {
    // Two checksums are broken at once, and the sealed main data keeps the main checksum out of
    // every case.
    Bytes image = fixture::SoundSave();
    image[0x5A4C] ^= 1;  // bank 2's checksum: boxes 1 to 6
    image[0x7A4E] ^= 1;  // box 8's checksum, in bank 3
    fixture::SealMainData(image);
    // Builds a Regions set from a brace list, one Add per region.
    auto regionsOf = [](std::initializer_list<save::Region> list) {
        save::Regions regions;
        for (save::Region r : list) regions.Add(r);
        return regions;
    };
    // Expected places are listed in found order, bank before box, as the first case shows.
    const struct Case {
        const char* name;
        save::Regions only;
        std::vector<std::string> where;
    } cases[] = {
        {"every region", save::Regions::All(), {"checksum.bank2", "checksum.box8"}},
        {"no box", regionsOf({save::Region::Trainer, save::Region::Party, save::Region::HallOfFame}), {}},
        {"box 2", regionsOf({save::BoxRegion(1)}), {"checksum.bank2"}},
        {"box 7, beside box 8 in its bank", regionsOf({save::BoxRegion(6)}), {}},
        {"box 8", regionsOf({save::BoxRegion(7)}), {"checksum.box8"}},
        {"boxes 6 and 8", regionsOf({save::BoxRegion(5), save::BoxRegion(7)}), {"checksum.bank2", "checksum.box8"}},
    };
    // The fourth argument limits the regions, while the first three stay as in the earlier tests.
    for (const Case& c : cases)
        EXPECT_EQ(WhereOf(save::FindingsOf(image, save::kInternational, save::Edition::RedBlue, c.only)), c.where) << c.name;
}

// The image is not resealed after the flip, so the main checksum mismatches. It is still reported
// when only the Hall of Fame region is asked for.
TEST(SaveFindings, TheMainChecksumIsLookedAtWhateverRegionsAreAskedFor) {
    Bytes image = fixture::SoundSave();
    image[0x3523] ^= 1;
    save::Regions hallOfFame;
    hallOfFame.Add(save::Region::HallOfFame);
    EXPECT_EQ(WhereOf(save::FindingsOf(image, save::kInternational, save::Edition::RedBlue, hallOfFame)),
              std::vector<std::string>{"checksum.main"});
}

}  // namespace
