/*
 * FollowTheGame takes a member as it was, the member after an edit, the place it sits in and the
 * fields counted as given, and returns the edited member with what the game would derive from
 * those fields filled in, along with the document values it did not take. The first test lets
 * FieldsThatDiffer work out the given fields from the two members, as a hand edit would. The
 * second passes GivenFields as a document import names them, then reads the same document over the
 * result and expects the same member and list again. Each case writes only what follows beyond its
 * own edit.
 */
#include "save/EditFollowUp.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using save::Member;
using save::MemberPlace;

// BULBASAUR at level 5 as the game makes it: experience 135, DVs and stat
// experience 0, the formula's stats, TACKLE with one PP Up and 20 PP spent.
Member Bulbasaur() {
    // Built field by field, so every case starts from the same record; the list's species byte is
    // set alongside the record's, since a species edit is expected to move both.
    Member m;
    save::PartyRecord& r = m.record;
    m.listedSpecies = r.species = 0x99;
    r.type1 = 0x16, r.type2 = 0x03;
    r.catchRate = 45;
    r.level = r.boxLevel = 5;
    // 135 is level 5's least experience at medium slow, so level and experience agree before any
    // edit.
    r.experience = 135;
    // Stats by the formula with DVs and stat experience 0, e.g. HP 90*5/100 + 15 = 19 and Special
    // 130*5/100 + 5 = 11; current HP sits 4 below the maximum, so a case can see HP move with the
    // maximum.
    r.currentHp = 15, r.maxHp = 19, r.attack = 9, r.defense = 9, r.speed = 9, r.special = 11;
    r.moves = {33, 45, 0, 0};  // TACKLE, GROWL
    // TACKLE has 22 left of the 42 its one PP Up allows, so 20 are spent; GROWL's byte 40 is its
    // full PP with no PP Up.
    r.pp = {save::PpByte(22, 1), 40, 0, 0};
    return m;
}

// One hand edit: edit changes a copy of Bulbasaur(), follows adds to the edited copy what
// FollowTheGame should fill in, and place tells whether the level edited is the party level or the
// box level.
struct FollowUpCase {
    const char* name;
    std::function<void(Member&)> edit;
    MemberPlace place;
    std::function<void(Member&)> follows;  // what the game derives, put into the edited member
};

TEST(FollowTheGame, EachChangeTakesWhatTheGameDerivesFromIt) {
    // PP worked through: with three PP Ups typed, the 22 left gain the 14 that separate 56 from
    // 42, giving 36; with none, the most is 35 and the 20 spent stay spent, leaving 15; SURF put
    // in a slot gets its full 15 and no PP Up unless the edit also gives its PP byte. Given PP
    // left and PP Ups together stand as typed.
    const FollowUpCase cases[] = {
        {"level alone: least experience, stats by the formula, HP up by the max HP's gain",
         [](Member& m) { m.record.level = 10; }, MemberPlace::Party,
         [](Member& m) {
             // 560 is level 10's least experience at medium slow; it is filled in because only the
             // level differs.
             m.record.experience = 560;
             m.record.maxHp = 29, m.record.attack = 14, m.record.defense = 14, m.record.speed = 14, m.record.special = 18;
             // Max HP rises from 19 to 29 (90*10/100 + 20), so current HP rises by the same 10,
             // from 15 to 25; the other stats follow the formula, e.g. Attack 98*10/100 + 5 = 14.
             m.record.currentHp = 25;
         }},
        {"level with its experience given", [](Member& m) { m.record.level = 10, m.record.experience = 600; },
         MemberPlace::Party,
         [](Member& m) {
             // 600 is at least level 10's 560 and gives level 10, so the experience stands and
             // only the stats and HP follow.
             m.record.maxHp = 29, m.record.attack = 14, m.record.defense = 14, m.record.speed = 14, m.record.special = 18;
             m.record.currentHp = 25;
         }},
        {"level with stats and HP given", [](Member& m) { m.record.level = 10, m.record.attack = 50, m.record.currentHp = 3; },
         MemberPlace::Party, [](Member& m) { m.record.experience = 560; }},
        {"experience alone: the level it gives", [](Member& m) { m.record.experience = 600; }, MemberPlace::Party,
         [](Member& m) {
             // 600 lies at or above level 10's least and below level 11's, so level 10 follows,
             // with the same stats and HP as the first case.
             m.record.level = 10;
             m.record.maxHp = 29, m.record.attack = 14, m.record.defense = 14, m.record.speed = 14, m.record.special = 18;
             m.record.currentHp = 25;
         }},
        {"a DV: stats by the formula", [](Member& m) { m.record.dvs.special = 15; }, MemberPlace::Party,
         [](Member& m) { m.record.special = 13; }},  // the HP DV's new bit 0 adds nothing at level 5
        {"a new move: full PP and no PP Up", [](Member& m) { m.record.moves[0] = 57; }, MemberPlace::Party,
         [](Member& m) { m.record.pp[0] = 15; }},
        {"a new move with its PP given", [](Member& m) { m.record.moves[1] = 57, m.record.pp[1] = save::PpByte(3, 2); },
         MemberPlace::Party, [](Member&) {}},
        // TACKLE holds 42 with its one PP Up, 49 with two, 56 with three.
        {"PP Ups typed: the PP left gain as much as the most", [](Member& m) { m.record.pp[0] = save::PpByte(22, 3); },
         MemberPlace::Party, [](Member& m) { m.record.pp[0] = save::PpByte(36, 3); }},
        {"PP Ups lowered: the PP spent stay spent", [](Member& m) { m.record.pp[0] = save::PpByte(22, 0); },
         MemberPlace::Party, [](Member& m) { m.record.pp[0] = save::PpByte(15, 0); }},
        {"PP left and PP Ups typed together stand", [](Member& m) { m.record.pp[0] = save::PpByte(10, 3); },
         MemberPlace::Party, [](Member&) {}},
        {"an emptied first move: the others move up", [](Member& m) { m.record.moves[0] = 0; }, MemberPlace::Party,
         [](Member& m) { m.record.moves = {45, 0, 0, 0}, m.record.pp = {40, 0, 0, 0}; }},
        {"another species: its types, its list byte, its stats; experience that gives the level kept",
         [](Member& m) { m.record.species = 0x54; }, MemberPlace::Party,
         [](Member& m) {
             // A species edit moves the list's species byte too, so the two never disagree after
             // it.
             m.listedSpecies = 0x54;
             // Both type bytes become 0x17, those of species 0x54, because the edit did not give
             // types.
             m.record.type1 = m.record.type2 = 0x17;
             // Species 0x54's own bases at level 5, e.g. HP 70*5/100 + 15 = 18 and Speed 180*5/100
             // + 5 = 14.
             m.record.maxHp = 18, m.record.attack = 10, m.record.defense = 8, m.record.speed = 14, m.record.special = 10;
             // Max HP falls by 1, 19 to 18, so current HP falls by 1 too, 15 to 14; experience 135
             // still gives level 5, so it is kept.
             m.record.currentHp = 14;
         }},
        {"another species with types given: the types as given", [](Member& m) { m.record.species = 0x54, m.record.type1 = 0x00; },
         MemberPlace::Party,
         [](Member& m) {
             // type1 was given as 0x00 together with the species, so both types are left as edited
             // and only the list byte, stats and HP follow.
             m.listedSpecies = 0x54;
             m.record.maxHp = 18, m.record.attack = 10, m.record.defense = 8, m.record.speed = 14, m.record.special = 10;
             m.record.currentHp = 14;
         }},
        {"a box member's level: its experience, no stats, HP up by the formula's max HP's gain",
         [](Member& m) { m.record.boxLevel = 10; }, MemberPlace::Box,
         [](Member& m) { m.record.experience = 560, m.record.currentHp = 25; }},
        {"a box member's level lowered: HP down by as much, within the new maximum",
         [](Member& m) { m.record.boxLevel = 2; }, MemberPlace::Box,
         [](Member& m) { m.record.experience = 9, m.record.currentHp = 9; }},
        {"a level out of range: left for the checks", [](Member& m) { m.record.level = 101; }, MemberPlace::Party,
         [](Member&) {}},
        {"a nickname: nothing follows", [](Member& m) { m.nickname[0] = 0x81; }, MemberPlace::Party, [](Member&) {}},
    };
    // For the box cases only the box level changes: raised to 10, experience becomes 560 and
    // current HP gains the 10 the formula's maximum gains, while the record's stats are left
    // alone; lowered to 2, experience becomes 9 and current HP drops by the maximum's loss of 6,
    // to 9, within the new maximum 13.
    for (const FollowUpCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh before for each case, so no case sees another's edit.
        const Member before = Bulbasaur();
        Member edited = before;
        c.edit(edited);
        // expected starts as the edited member, so follows names only what the game adds to the
        // edit.
        Member expected = edited;
        c.follows(expected);
        // FieldsThatDiffer marks just the fields the edit changed; the member is compared whole,
        // so anything FollowTheGame changes beyond follows fails the case.
        EXPECT_EQ(save::FollowTheGame(before, edited, c.place, save::FieldsThatDiffer(before, edited, c.place)).member, expected);
    }
}

// A document gives every field it names, whatever the save holds: an
// export gives them all.
save::GivenFields Whole() {
    // Designated initializers set the single flags by name; the per-stat and per-slot arrays are
    // filled after, one flag for each stat or slot.
    save::GivenFields g{.byDocument = true, .species = true, .types = true, .level = true, .experience = true, .hp = true,
                        .dvs = true, .statExp = true};
    g.stats.fill(true);
    g.moves.fill(true);
    g.ppLeft.fill(true);
    g.ppUps.fill(true);
    return g;
}

save::GivenFields Naming(std::function<void(save::GivenFields&)> names) {
    // Only byDocument is named; the other flags stay as aggregate initialization leaves them until
    // names sets the ones a case gives.
    save::GivenFields g{.byDocument = true};
    names(g);
    return g;
}

// holder with the fields given put in from document, as a document is read
// over the member a save holds: the rest (the types, the list's species
// byte, the other place's level) stays the holder's.
Member Over(Member holder, const Member& document, MemberPlace place, const save::GivenFields& g) {
    save::PartyRecord& h = holder.record;
    const save::PartyRecord& d = document.record;
    if (g.species) h.species = d.species;
    if (g.types) h.type1 = d.type1, h.type2 = d.type2;
    // The level goes to the field of the member's place: the party level for Party, the box level
    // for Box and Daycare alike.
    if (g.level) (place == MemberPlace::Party ? h.level : h.boxLevel) = place == MemberPlace::Party ? d.level : d.boxLevel;
    if (g.experience) h.experience = d.experience;
    if (g.hp) h.currentHp = d.currentHp;
    if (g.dvs) h.dvs = d.dvs;
    if (g.statExp) h.statExp = d.statExp;
    // Stats start from the holder's record and only the flagged ones are replaced, so an unflagged
    // stat keeps the holder's value.
    save::StatValues stats = save::StatsOf(h);
    for (size_t s = 0; s < save::kStatCount; ++s)
        if (g.stats[s]) stats[s] = save::StatsOf(d)[s];
    save::SetStats(h, stats);
    for (size_t k = 0; k < 4; ++k) {
        if (g.moves[k]) h.moves[k] = d.moves[k];
        // PP left and PP Ups share one byte, so each is written around the other's current part;
        // with both flagged, the second line keeps the left the first just wrote and the byte ends
        // as the document's.
        if (g.ppLeft[k]) h.pp[k] = save::PpByte(save::PpLeft(d.pp[k]), save::PpUps(h.pp[k]));
        if (g.ppUps[k]) h.pp[k] = save::PpByte(save::PpLeft(h.pp[k]), save::PpUps(d.pp[k]));
    }
    // The nickname is copied whatever the flags say.
    holder.nickname = document.nickname;
    return holder;
}

using Overruled = save::Overruled;
using Rule = save::Overruled::Rule;

// One document import: before shapes the member the save holds, edit gives the document's values
// over it, given names the fields the document carries, follows is what the game takes beyond
// them, and overruled lists, in the order FollowTheGame gives them, the values not taken.
struct DocumentCase {
    const char* name;
    std::function<void(Member&)> before;  // the member the save holds, from Bulbasaur()
    std::function<void(Member&)> edit;    // what the document gives over it
    save::GivenFields given;
    MemberPlace place;
    std::function<void(Member&)> follows;  // what the game takes, put into the document's member
    std::vector<Overruled> overruled;
};

// Where a document's values disagree with what the game derives from the
// others it gives, one rule decides, whatever the save held before; each
// value it did not take is named. The same document put over what it made
// makes the same member and names the same values again.
TEST(FollowTheGame, ADocumentMeansTheSameEachTime) {
    // none serves the cases whose values all stand: types, stats or a level that differ from what
    // the game derives stand when given unchanged. A Day Care member's experience raised to 600
    // stands beside the level 5 it was left at; lowered to 9, below level 5's 135, the box level
    // becomes 2 and HP drops by 6, to 9.
    auto none = [](Member&) {};
    auto level10Stats = [](Member& m) {
        m.record.maxHp = 29, m.record.attack = 14, m.record.defense = 14, m.record.speed = 14, m.record.special = 18;
    };
    // Each row holds the key, the document's value, the value taken, the rule and what the rule
    // went by: level 10 for the stats, the new maximum 29 for the HP.
    const std::vector<Overruled> level10Formula = {
        {"stats.hp", 19, 29, Rule::StatFormula, 10},      {"stats.attack", 9, 14, Rule::StatFormula, 10},
        {"stats.defense", 9, 14, Rule::StatFormula, 10},  {"stats.speed", 9, 14, Rule::StatFormula, 10},
        {"stats.special", 11, 18, Rule::StatFormula, 10}, {"hp", 15, 25, Rule::HpFollowsMaxHp, 29}};
    // Level decides experience, so its row comes first: the export's 135 gives way to level 10's
    // least, 560.
    auto withExperience = [&](std::vector<Overruled> more) {
        more.insert(more.begin(), {"exp", 135, 560, Rule::LevelDecides, 10});
        return more;
    };
    // Whole() counts unchanged values as given, so an export with only its level edited still
    // gives the old stats and HP and each is overruled; with level 5 and experience 600 both
    // given, the level wins and 600 goes back to 135. HYPER BEAM's slot keeps 22 left given with
    // one PP Up, but 6 is the most it holds, so 22 is overruled to 6.
    const DocumentCase cases[] = {
        {"an export with its level edited: the level decides, the stats are the formula's, the HP moves with its maximum",
         none, [](Member& m) { m.record.level = 10; }, Whole(), MemberPlace::Party,
         [&](Member& m) { m.record.experience = 560, m.record.currentHp = 25, level10Stats(m); }, withExperience(level10Formula)},
        {"an export with its experience edited: the level given decides", none, [](Member& m) { m.record.experience = 600; },
         Whole(), MemberPlace::Party, [](Member& m) { m.record.experience = 135; }, {{"exp", 600, 135, Rule::LevelDecides, 5}}},
        {"an export with both edited to agree: both taken", none,
         [](Member& m) { m.record.level = 10, m.record.experience = 600; }, Whole(), MemberPlace::Party,
         [&](Member& m) { m.record.currentHp = 25, level10Stats(m); }, level10Formula},
        {"an export with its species edited: its types and the formula's stats", none,
         [](Member& m) { m.record.species = 0x54; }, Whole(), MemberPlace::Party,
         [](Member& m) {
             // The types row packs type1 in the high byte: 0x1603 is 0x16 and 0x03, 0x1717 is
             // species 0x54's pair.
             m.listedSpecies = 0x54;
             m.record.type1 = m.record.type2 = 0x17;
             m.record.maxHp = 18, m.record.attack = 10, m.record.defense = 8, m.record.speed = 14, m.record.special = 10;
             // HP is overruled 15 to 14 by HpFollowsMaxHp, going by the new maximum 18.
             m.record.currentHp = 14;
         },
         {{"types", 0x1603, 0x1717, Rule::SpeciesDecidesTypes, 0x54},  // GRASS/POISON, a BULBASAUR's, given with PIKACHU
          {"stats.hp", 19, 18, Rule::StatFormula, 5},
          {"stats.attack", 9, 10, Rule::StatFormula, 5},
          {"stats.defense", 9, 8, Rule::StatFormula, 5},
          {"stats.speed", 9, 14, Rule::StatFormula, 5},
          {"stats.special", 11, 10, Rule::StatFormula, 5},
          {"hp", 15, 14, Rule::HpFollowsMaxHp, 18}}},
        {"an export with a move edited to one of fewer PP: the most it holds", none,
         [](Member& m) { m.record.moves[0] = 63; }, Whole(), MemberPlace::Party,  // HYPER BEAM: 5 PP, 6 with a PP Up
         [](Member& m) { m.record.pp[0] = save::PpByte(6, 1); }, {{"moves.1.pp", 22, 6, Rule::PpWithinMove, 63}}},
        {"PP Ups given alone: the PP left gain as much as the most", none,
         [](Member& m) { m.record.pp[0] = save::PpByte(22, 3); }, Naming([](save::GivenFields& g) { g.ppUps[0] = true; }),
         MemberPlace::Party, [](Member& m) { m.record.pp[0] = save::PpByte(36, 3); }, {}},
        {"a new move with PP Ups given alone: its full PP and the bonus of each", none,  // SURF: 15, 3 a PP Up
         [](Member& m) { m.record.moves[1] = 57, m.record.pp[1] = save::PpByte(40, 2); },
         Naming([](save::GivenFields& g) { g.moves[1] = g.ppUps[1] = true; }), MemberPlace::Party,
         [](Member& m) { m.record.pp[1] = save::PpByte(21, 2); }, {}},
        {"PP left given with the PP Ups stand", none, [](Member& m) { m.record.pp[0] = save::PpByte(10, 3); },
         Naming([](save::GivenFields& g) { g.ppLeft[0] = g.ppUps[0] = true; }), MemberPlace::Party, none, {}},
        {"an export with a move emptied: it holds no PP, and the moves are packed", none,
         [](Member& m) { m.record.moves[0] = 0; }, Whole(), MemberPlace::Party,
         [](Member& m) { m.record.moves = {45, 0, 0, 0}, m.record.pp = {40, 0, 0, 0}; }, {}},
        {"a member with types not its species', its nickname edited: its types stand",
         [](Member& m) { m.record.type1 = m.record.type2 = 0x00; }, [](Member& m) { m.nickname[0] = 0x81; }, Whole(),
         MemberPlace::Party, none, {}},
        {"types given alone stand", none, [](Member& m) { m.record.type1 = m.record.type2 = 0x14; },
         Naming([](save::GivenFields& g) { g.types = true; }), MemberPlace::Party, none, {}},
        {"a member with stats from before its last stat experience, its nickname edited: its stats stand",
         [](Member& m) { m.record.statExp[save::kAttack] = 10000; }, [](Member& m) { m.nickname[0] = 0x81; }, Whole(),
         MemberPlace::Party, none, {}},
        {"a member with a level its experience does not give, its nickname edited: both stand",
         [](Member& m) { m.record.level = 50; }, [](Member& m) { m.nickname[0] = 0x81; }, Whole(), MemberPlace::Party,
         none, {}},
        {"a box member's export with its level lowered: the HP within the new maximum", none,
         [](Member& m) { m.record.boxLevel = 2; }, Whole(), MemberPlace::Box,
         [](Member& m) { m.record.experience = 9, m.record.currentHp = 13; },
         {{"exp", 135, 9, Rule::LevelDecides, 2}, {"hp", 15, 13, Rule::HpWithinMaxHp, 13}}},
        {"the level and the HP given: the HP within the maximum the level gives", none,
         [](Member& m) { m.record.level = 2, m.record.currentHp = 19; }, Naming([](save::GivenFields& g) { g.level = g.hp = true; }),
         MemberPlace::Party,
         [](Member& m) {
             // Level 2's maximum is 13 (90*2/100 + 12) and its least experience 9; the given HP 19
             // exceeds 13, so it is overruled down to it, rather than falling by the maximum's
             // loss as HP that is not given does.
             m.record.experience = 9, m.record.currentHp = 13;
             m.record.maxHp = 13, m.record.attack = 6, m.record.defense = 6, m.record.speed = 6, m.record.special = 7;
         },
         {{"hp", 19, 13, Rule::HpWithinMaxHp, 13}}},
        {"a stat given alone stands", none, [](Member& m) { m.record.attack = 50; },
         Naming([](save::GivenFields& g) { g.stats[save::kAttack] = true; }), MemberPlace::Party, none, {}},
        {"a Day Care member's experience raised: it stands beside the level it was left at", none,
         [](Member& m) { m.record.experience = 600; }, Naming([](save::GivenFields& g) { g.experience = true; }),
         MemberPlace::Daycare, none, {}},
        {"a Day Care member's experience below the level it was left at: the level it gives", none,
         [](Member& m) { m.record.experience = 9; }, Naming([](save::GivenFields& g) { g.experience = true; }),
         MemberPlace::Daycare, [](Member& m) { m.record.boxLevel = 2, m.record.currentHp = 9; }, {}},
        {"the experience given alone gives the level", none, [](Member& m) { m.record.experience = 600; },
         Naming([](save::GivenFields& g) { g.experience = true; }), MemberPlace::Party,
         [&](Member& m) { m.record.level = 10, m.record.currentHp = 25, level10Stats(m); }, {}},
    };
    // before is shaped first, and the document and expected member are copies of it, so a case
    // names only its changes.
    for (const DocumentCase& c : cases) {
        SCOPED_TRACE(c.name);
        Member before = Bulbasaur();
        c.before(before);
        Member document = before;
        c.edit(document);
        Member expected = document;
        c.follows(expected);

        const save::FollowedEdit first = save::FollowTheGame(before, document, c.place, c.given);
        EXPECT_EQ(first.member, expected);
        EXPECT_EQ(first.overruled, c.overruled);

        // The second run takes the first result as what the save holds and reads the same document
        // over it with Over, as importing the same file twice would; the same member and list show
        // the outcome does not depend on what the save held.
        const save::FollowedEdit again =
            save::FollowTheGame(first.member, Over(first.member, document, c.place, c.given), c.place, c.given);
        EXPECT_EQ(again.member, first.member);
        EXPECT_EQ(again.overruled, first.overruled);
    }
}

}  // namespace
