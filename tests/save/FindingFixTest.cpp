/*
 * WithGamesValue takes a finding and the member it was raised on and returns the member with the
 * game's value for the named field put back, or nullopt where the finding carries no single value
 * to put back. Each case first makes the loaded BULBASAUR odd in the finding's way, then expects
 * the mended member to equal the loaded one again. The second test covers findings that name no
 * value, or one that cannot be put in.
 */
#include "save/FindingFix.h"

#include <functional>

#include <gtest/gtest.h>

#include "support/LoadedDocument.h"
#include "support/SoundSave.h"

namespace {

using save::FindingKind;

// The sound save's BULBASAUR: level 5, experience 135, 19 HP, stats the
// formula's, TACKLE and GROWL.
save::Member Bulba() { return fixture::Loaded(fixture::SoundSave()).GetParty()[0]; }

TEST(WithGamesValue, PutsInTheValueTheFindingNames) {
    // finding carries what the fix reads, e.g. 2 as the slot, 50 as the PP held and 47 as the most
    // for the PP case; mended puts the game's value back on a fresh record.
    struct Case {
        const char* name;
        std::function<void(save::Member&)> odd;
        save::Finding finding;
        std::function<void(save::PartyRecord&)> mended;
    } cases[] = {
        {"the level its experience gives", [](save::Member& m) { m.record.level = 9; },
         {"party.1", FindingKind::LevelNotOfExperience, {9, 135, 5, 0}}, [](save::PartyRecord& r) { r.level = 5; }},
        {"level 100's experience", [](save::Member& m) { m.record.experience = 1100000; },
         {"party.1", FindingKind::ExperienceBeyondLevel100, {1100000, 1059860, 0, 0}},
         [](save::PartyRecord& r) { r.experience = 1059860; }},
        {"the most HP", [](save::Member& m) { m.record.currentHp = 30; },
         {"party.1", FindingKind::HpAboveMost, {30, 19, 0, 0}}, [](save::PartyRecord& r) { r.currentHp = 19; }},
        {"the species' types", [](save::Member& m) { m.record.type1 = m.record.type2 = 0x00; },
         {"party.1", FindingKind::TypesNotOfSpecies, {0x00, 0x00, 0x16, 0x03}},
         [](save::PartyRecord& r) { r.type1 = 0x16, r.type2 = 0x03; }},
        {"a slot's most PP, its PP Up kept", [](save::Member& m) { m.record.pp[1] = save::PpByte(50, 1); },
         {"party.1", FindingKind::PpAboveMost, {2, 50, 47, 0}}, [](save::PartyRecord& r) { r.pp[1] = save::PpByte(47, 1); }},
        {"the formula's stats", [](save::Member& m) { m.record.defense = 10; },
         {"party.1", FindingKind::StatsNotOfFormula, {5, 0, 0, 0}},
         [](save::PartyRecord& r) { r.maxHp = 19, r.attack = 9, r.defense = 9, r.speed = 9, r.special = 11; }},
    };
    for (const Case& c : cases) {
        save::Member odd = Bulba();
        c.odd(odd);
        // Every mended record equals the loaded one, so WithGamesValue must change only the field
        // its finding names.
        save::Member expected = Bulba();
        c.mended(expected.record);
        EXPECT_EQ(save::WithGamesValue(c.finding, odd), expected) << c.name;
    }
}

TEST(WithGamesValue, NoneWhereTheFindingNamesNoValue) {
    save::Member noSpecies = Bulba();
    noSpecies.record.species = 0;
    // These findings name no value the game keeps: disobedience, a move after an empty slot, a
    // name with no end mark, a twice-known move; or a value that cannot be put in: a PP slot 5 of
    // four, or stats with species 0.
    const std::pair<save::Finding, save::Member> cases[] = {
        {{"party.1", FindingKind::ObeysNot, {30, 10, 0, 0}}, Bulba()},
        {{"party.1", FindingKind::MoveAfterEmptySlot}, Bulba()},
        {{"party.1.nickname", FindingKind::NoEndInName}, Bulba()},
        {{"party.1", FindingKind::PpAboveMost, {5, 50, 47, 0}}, Bulba()},
        {{"party.1", FindingKind::MoveKnownTwice, {33, 1, 2, 0}}, Bulba()},  // which of the two goes is the player's to say
        {{"party.1", FindingKind::StatsNotOfFormula, {5, 0, 0, 0}}, noSpecies},
    };
    for (const auto& [finding, member] : cases)
        EXPECT_EQ(save::WithGamesValue(finding, member), std::nullopt) << int(finding.kind);
}

}  // namespace
