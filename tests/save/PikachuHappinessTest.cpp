/*
 * Tests the happiness rules, which cover two things. The first is the change for each event
 * (level-up, walking, deposit, fainting) in the bands below 100, from 100 and from 200. The second
 * is which party slot, if any, holds the game's Pikachu, matched on species, trainer ID and the
 * first five letters of the OT name.
 */
#include "save/PikachuHappiness.h"

#include <gtest/gtest.h>

#include "support/LoadedDocument.h"

namespace {

// The game's changes of happiness change at 100 and at 200.
TEST(PikachuHappiness, TheChangesAreTheGamesOwnBelow100From100AndFrom200) {
    const struct {
        uint8_t happiness;
        int levelUp, walking, deposited;
    } rows[] = {{0, 5, 2, -3}, {99, 5, 2, -3}, {100, 3, 1, -3}, {199, 3, 1, -3}, {200, 2, 1, -5}, {255, 2, 1, -5}};
    for (const auto& row : rows) {
        const save::HappinessChanges c = save::HappinessChangesAt(row.happiness);
        EXPECT_EQ(c.levelUp, row.levelUp) << int(row.happiness);
        EXPECT_EQ(c.walking, row.walking) << int(row.happiness);
        EXPECT_EQ(c.deposited, row.deposited) << int(row.happiness);
        // Fainting costs 1 in every band, unlike the other three changes.
        EXPECT_EQ(c.fainted, -1) << int(row.happiness);
    }
}

// Only the species, OT ID and OT name are set, because those are all the slot search looks at. The
// species defaults to the one the cases treat as PIKACHU.
save::Member Pikachu(uint16_t otId, const char* otName, uint8_t species = 0x54) {
    save::Member m;
    m.record.species = species;
    m.record.otId = otId;
    m.otName = fixture::NameSlotOf(otName);
    return m;
}

// The game's Pikachu is the first party PIKACHU with the player's ID whose
// OT name starts with the same 5 letters as the player's name.
TEST(PikachuHappiness, TheGamesPikachuIsAPikachuWithThePlayersIdAndFirstFiveLetters) {
    save::Trainer trainer;
    trainer.id = 4660;
    trainer.name = fixture::NameSlotOf("YELLOWS");
    // This member has the same ID and OT name as the player, so it is refused for its species
    // alone.
    const save::Member other = Pikachu(4660, "YELLOWS", 0x99);  // BULBASAUR
    // "YELLOWX" still matches "YELLOWS" because only the first five letters, "YELLO", are
    // compared. "YELLA" differs at the fifth letter and is refused. The returned slot is the party
    // index, so a Pikachu after another species at index 0 is reported as slot 1.
    const struct {
        const char* what;
        std::vector<save::Member> party;
        std::optional<uint8_t> slot;
    } cases[] = {
        {"none", {}, std::nullopt},
        {"the second", {other, Pikachu(4660, "YELLOWS")}, 1},
        {"past the fifth letter another name", {Pikachu(4660, "YELLOWX")}, 0},
        {"another fifth letter", {Pikachu(4660, "YELLA")}, std::nullopt},
        {"another ID", {Pikachu(4661, "YELLOWS")}, std::nullopt},
        {"another species with the player's OT", {other}, std::nullopt},
    };
    // An empty party yields no slot rather than slot 0.
    for (const auto& c : cases) EXPECT_EQ(save::HappyPikachuSlot(c.party, trainer), c.slot) << c.what;
}

}  // namespace
