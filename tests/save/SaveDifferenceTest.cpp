/*
 * Tests DifferenceOf, which compares a held save against the current one. For each trainer field
 * it flags a change. For the party it lists the indices whose level alone changed, or flags the
 * party as changed when its makeup differs. Each case edits a copy of one three-member save at the
 * byte offsets the game uses.
 */
#include "save/SaveDifference.h"

#include <functional>
#include <gtest/gtest.h>

#include "save/SaveLayout.h"
#include "support/LoadedDocument.h"
#include "support/SoundSave.h"

namespace {

using Bytes = std::vector<uint8_t>;
// All byte offsets in the cases are taken from the international layout.
constexpr const save::SaveLayout& kDifferenceLayout = save::kInternational;
// These offsets are within one party record; they are the level and species bytes that
// PartyRecordTest reads from.
constexpr size_t kRecordLevelByte = 33, kRecordSpeciesByte = 0;  // in a party record

struct DifferenceCase {
    const char* what;
    std::function<void(Bytes&)> change;
    save::SaveDifference expected;
};

// A save of three members, changed byte by byte as the game keeps each
// thing, against the save unchanged: each change is told as what it is.
TEST(SaveDifference, TellsTheTrainersFieldsAndThePartyMemberByMember) {
    const DifferenceCase cases[] = {
        {"nothing", [](Bytes&) {}, {}},
        {"money 3000 → 1111", [](Bytes& b) { b[kDifferenceLayout.money + 1] = 0x11, b[kDifferenceLayout.money + 2] = 0x11; }, {.money = true}},
        {"coins", [](Bytes& b) { b[kDifferenceLayout.coins + 1] = 0x42; }, {.coins = true}},
        {"a badge", [](Bytes& b) { b[kDifferenceLayout.badges] ^= 0x01; }, {.badges = true}},
        {"the player's name", [](Bytes& b) { b[kDifferenceLayout.playerName] = 0x86; }, {.name = true}},
        {"the level of the second member",
         [](Bytes& b) { b[kDifferenceLayout.PartyRecordAt(1) + kRecordLevelByte] = 9; },
         {.levels = {1}}},
        {"the levels of the first and third",
         [](Bytes& b) { ++b[kDifferenceLayout.PartyRecordAt(0) + kRecordLevelByte], ++b[kDifferenceLayout.PartyRecordAt(2) + kRecordLevelByte]; },
         {.levels = {0, 2}}},
        {"the third member's species, and its level",
         [](Bytes& b) {
             // The species is written both into the species list and into the record. With the
             // species changed, the level change is reported as a party change and not in levels.
             b[kDifferenceLayout.PartySpeciesAt(2)] = b[kDifferenceLayout.PartyRecordAt(2) + kRecordSpeciesByte] = 0x54;  // PIKACHU
             ++b[kDifferenceLayout.PartyRecordAt(2) + kRecordLevelByte];
         },
         {.party = true}},
        {"one member fewer", [](Bytes& b) { b[kDifferenceLayout.party] = 2, b[kDifferenceLayout.PartySpeciesAt(2)] = 0xFF; }, {.party = true}},
    };
    const Bytes now = fixture::PartyOfThreeAndBoxes();
    const save::SaveDocument nowDocument = fixture::Loaded(now);
    for (const DifferenceCase& c : cases) {
        // Each case starts from a fresh copy, so the edits do not accumulate across cases.
        Bytes held = now;
        c.change(held);
        // This reseals the main data after each edit, so the changed save's checksum matches its
        // bytes again, as the unchanged save's does.
        fixture::SealMainData(held);
        const save::SaveDifference difference = save::DifferenceOf(fixture::Loaded(held), nowDocument);
        EXPECT_EQ(difference, c.expected) << c.what;
        // Any() is true exactly when the difference is not equal to a default SaveDifference,
        // which the "nothing" case checks from the other side.
        EXPECT_EQ(difference.Any(), c.expected != save::SaveDifference{}) << c.what;
    }
}

}  // namespace
