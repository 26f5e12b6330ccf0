// quorvane-save's edit logic in process: keys as typed in, the changes it
// lists and the refusal lines out, on a sound save.
#include <gtest/gtest.h>

#include <functional>

#include "cli/BadInput.h"
#include "cli/EditRun.h"
#include "cli/KeyValueEdits.h"
#include "cli/RefusalText.h"
#include "save/DexFlags.h"
#include "save/Pokedex.h"
#include "support/SoundSave.h"

namespace {

// What set answers for assignments, after the edits of given were taken:
// the change lines and the lines of values not taken, or the one refusal
// line, named as typed.
std::vector<std::string> Answer(const std::vector<std::string>& assignments, const std::vector<std::string>& given = {}) {
    cli::SaveFile save{save::SaveDocument{}, {}};
    save.document.LoadBytes(fixture::SoundSave(), "red.sav");
    if (!given.empty()) cli::EditAndList(save, cli::EditsOfAssignments(given));
    std::vector<std::string> lines;
    try {
        cli::RefusedAsTyped(save, assignments, [&] {
            const cli::EditLines edited = cli::EditAndList(save, cli::EditsOfAssignments(assignments));
            lines = cli::LinesOf(edited.changes);
            lines.insert(lines.end(), edited.notTaken.begin(), edited.notTaken.end());
        });
    } catch (const save::Refusal& refused) {
        return {cli::RefusalLine(refused)};
    } catch (const cli::BadInput& refused) {
        return {cli::RefusalLine(refused)};
    }
    return lines;
}

using Lines = std::vector<std::string>;

TEST(SetKeys, ListTheChangesTheGameDrawsAndRefuseInTheTermsOfTheKey) {
    struct Case {
        std::vector<std::string> keys;
        Lines answer;
    } cases[] = {
        {{"trainer.money=999999"}, {"trainer.money: 3000 -> 999999"}},
        {{"party.1.level=7"},
         {"party.1.level: 5 -> 7", "party.1.exp: 135 -> 236", "party.1.hp: 19 -> 23", "party.1.stats.hp: 19 -> 23",
          "party.1.stats.attack: 9 -> 11", "party.1.stats.defense: 9 -> 11", "party.1.stats.speed: 9 -> 11",
          "party.1.stats.special: 11 -> 14"}},
        {{"party.1.exp=236"},
         {"party.1.level: 5 -> 7", "party.1.exp: 135 -> 236", "party.1.hp: 19 -> 23", "party.1.stats.hp: 19 -> 23",
          "party.1.stats.attack: 9 -> 11", "party.1.stats.defense: 9 -> 11", "party.1.stats.speed: 9 -> 11",
          "party.1.stats.special: 11 -> 14"}},
        {{"party.1.moves.2=SURF"}, {"party.1.moves.2: GROWL -> SURF", "party.1.moves.2.pp: 40 -> 15"}},
        {{"party.1.level=101"}, {"quorvane-save: party.1.level=101 refused: allowed 1 to 100"}},
        {{"party.1.hp=20"}, {"quorvane-save: party.1.hp=20 refused: allowed 0 to 19"}},
        {{"party.1.stats.defense=3"}, {"quorvane-save: party.1.stats.defense=3 refused: allowed 4 to 999"}},
        {{"party.1.dvs.attack=16"}, {"quorvane-save: party.1.dvs.attack=16 refused: allowed 0 to 15"}},
        {{"trainer.play_time.minutes=60"}, {"quorvane-save: trainer.play_time.minutes=60 refused: allowed 0 to 59"}},
        {{"bag.POTION=100"}, {"quorvane-save: bag.POTION=100 refused: allowed 1 to 99"}},
        {{"party.1=null"}, {"quorvane-save: party.1=null refused: allowed a party that keeps one member"}},
        {{"trainer.money=3000"}, {}},
        // The types the member battles with, two as the game stores them, one for both.
        {{"party.1.types=WATER,FLYING"}, {"party.1.types: GRASS,POISON -> WATER,FLYING"}},
        {{"party.1.types=fire"}, {"party.1.types: GRASS,POISON -> FIRE,FIRE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.front());
        EXPECT_EQ(Answer(c.keys), c.answer);
    }
}

// The forms a player thinks in: sets, one number for all, objects. The
// sound save: a BULBASAUR (base stats 45 49 49 45 65) of level 5 with DVs
// and stat experience 0; badge BOULDER; PIKACHU owned and seen.
TEST(SetKeys, TakeSetsOneNumberForAllObjectsAndEveryMember) {
    struct Case {
        std::vector<std::string> keys;
        Lines answer;
    } cases[] = {
        {{"trainer.badges=all"}, {"trainer.badges: BOULDER -> BOULDER,CASCADE,THUNDER,RAINBOW,SOUL,MARSH,VOLCANO,EARTH"}},
        {{"trainer.badges=2-3,earth"}, {"trainer.badges: BOULDER -> CASCADE,THUNDER,EARTH"}},
        {{"trainer.badges=none"}, {"trainer.badges: BOULDER -> (none)"}},
        // All DVs 15 make the HP DV 15: HP (45+15)*2*5/100 + 15 = 21, the others (B+15)*2*5/100 + 5.
        {{"party.1.dvs=15"},
         {"party.1.hp: 19 -> 21", "party.1.dvs.attack: 0 -> 15", "party.1.dvs.defense: 0 -> 15", "party.1.dvs.speed: 0 -> 15",
          "party.1.dvs.special: 0 -> 15", "party.1.stats.hp: 19 -> 21", "party.1.stats.attack: 9 -> 11",
          "party.1.stats.defense: 9 -> 11", "party.1.stats.speed: 9 -> 11", "party.1.stats.special: 11 -> 13"}},
        // 65535 adds ceil(sqrt(65535))/4 = 64 to twice the base: HP 154*5/100 + 15 = 22.
        {{"party.1.stat_exp=65535"},
         {"party.1.hp: 19 -> 22", "party.1.stat_exp.hp: 0 -> 65535", "party.1.stat_exp.attack: 0 -> 65535",
          "party.1.stat_exp.defense: 0 -> 65535", "party.1.stat_exp.speed: 0 -> 65535", "party.1.stat_exp.special: 0 -> 65535",
          "party.1.stats.hp: 19 -> 22", "party.1.stats.attack: 9 -> 13", "party.1.stats.defense: 9 -> 13",
          "party.1.stats.speed: 9 -> 12", "party.1.stats.special: 11 -> 14"}},
        // An odd attack DV makes the HP DV 8.
        {{"party.1.dvs={\"attack\":15}"},
         {"party.1.hp: 19 -> 20", "party.1.dvs.attack: 0 -> 15", "party.1.stats.hp: 19 -> 20", "party.1.stats.attack: 9 -> 11"}},
        // An empty slot takes a new member from its species and level.
        {{"party.2.species=PIKACHU", "party.2.level=12"}, {"party.2: (none) -> PIKACHU \"PIKACHU\" level 12"}},
        // A member given whole to a box or the Day Care drops its stats, and says so.
        {{"boxes.1.1={\"species\":\"PIKACHU\",\"level\":12,\"stats\":{\"attack\":99}}"},
         {"boxes.1.1: (none) -> PIKACHU \"PIKACHU\" level 12",
          "quorvane-save: boxes.1.1.stats={\"attack\":99} not taken: a box or the Day Care keeps no stats (the game computes "
          "them as the member joins the party)"}},
        {{"daycare={\"species\":\"BULBASAUR\",\"level\":5,\"stats\":{\"hp\":19}}"},
         {"daycare: (none) -> BULBASAUR \"BULBASAUR\" level 5",
          "quorvane-save: daycare.stats={\"hp\":19} not taken: a box or the Day Care keeps no stats (the game computes them as "
          "the member joins the party)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.front());
        EXPECT_EQ(Answer(c.keys), c.answer);
    }
}

// The Pokedex's sets as the save keeps them, each species newly owned seen
// too (the sound save's own flags are a mix, some owned but not seen).
TEST(SetKeys, ThePokedexTakesAllNoneAndRanges) {
    const save::Pokedex sound = [] {
        save::SaveDocument d;
        d.LoadBytes(fixture::SoundSave());
        return d.GetPokedex();
    }();
    using Has = std::function<bool(uint8_t dex)>;
    auto soundOwned = [&](uint8_t n) { return save::HasDexFlag(sound.owned.data(), n); };
    auto soundSeen = [&](uint8_t n) { return save::HasDexFlag(sound.seen.data(), n); };
    struct Case {
        std::string key;
        Has owned, seen;
    } cases[] = {
        {"pokedex.owned=all", [](uint8_t) { return true; }, [&](uint8_t n) { return soundSeen(n) || !soundOwned(n); }},
        {"pokedex.owned=1-151", [](uint8_t) { return true; }, [&](uint8_t n) { return soundSeen(n) || !soundOwned(n); }},
        {"pokedex.seen=1-10,25", soundOwned, [](uint8_t n) { return n <= 10 || n == 25; }},
        {"pokedex.owned=none", [](uint8_t) { return false; }, soundSeen},
    };
    for (const Case& c : cases) {
        cli::SaveFile save{save::SaveDocument{}, {}};
        save.document.LoadBytes(fixture::SoundSave(), "red.sav");
        cli::EditAndList(save, cli::EditsOfAssignments({c.key}));
        const save::Pokedex p = save.document.GetPokedex();
        for (uint8_t n = 1; n <= game::kSpeciesCount; ++n) {
            EXPECT_EQ(save::HasDexFlag(p.owned.data(), n), c.owned(n)) << c.key << ": owned " << int(n);
            EXPECT_EQ(save::HasDexFlag(p.seen.data(), n), c.seen(n)) << c.key << ": seen " << int(n);
        }
    }
}

// With a PIKACHU in party.2: every member of the party at once, and one taken
// out named in one line, whatever moves up after it.
TEST(SetKeys, EditEveryMemberOfAPlaceAndNameAMemberTakenOutInOneLine) {
    const std::vector<std::string> pikachu = {"party.2.species=PIKACHU", "party.2.level=12"};
    EXPECT_EQ(Answer({"party.*.nickname=BUDDY"}, pikachu),
              (Lines{"party.1.nickname: BULBA -> BUDDY", "party.2.nickname: PIKACHU -> BUDDY"}));
    EXPECT_EQ(Answer({"party.1=null"}, pikachu),
              (Lines{"party.1: BULBASAUR \"BULBA\" level 5 -> (none); the members after it move up a slot"}));
    EXPECT_EQ(Answer({"party.2=null"}, pikachu), (Lines{"party.2: PIKACHU \"PIKACHU\" level 12 -> (none)"}));
    // A slot's own key over the edit of every member.
    EXPECT_EQ(Answer({"party.*.nickname=BUDDY", "party.2.nickname=SPARKY"}, pikachu),
              (Lines{"party.1.nickname: BULBA -> BUDDY", "party.2.nickname: PIKACHU -> SPARKY"}));
}

// Refusals in the terms the player typed, saying what is allowed as the player names it.
TEST(SetKeys, RefuseFormsAsTypedWithWhatIsAllowed) {
    const std::string stats =
        "stats only in the party (a box or the Day Care keeps none: the game computes them as the member joins the party)";
    struct Case {
        std::vector<std::string> keys;
        std::string answer;
    } cases[] = {
        {{"trainer.options.text_speed=16"}, "quorvane-save: trainer.options.text_speed=16 refused: allowed fast, medium or slow"},
        {{"trainer.options.text_speed=instant"},
         "quorvane-save: trainer.options.text_speed=instant refused: allowed fast, medium or slow"},
        {{"pokedex.owned=1-152"},
         "quorvane-save: pokedex.owned=1-152 refused: allowed dex numbers 1 to 151: all, none, or numbers and ranges as 1-10,25"},
        {{"trainer.badges=all,SOLE"},
         "quorvane-save: trainer.badges=all,SOLE refused: allowed badges by name (BOULDER, CASCADE, THUNDER, RAINBOW, SOUL, MARSH, "
         "VOLCANO, EARTH) or number 1 to 8: all, none, or names, numbers and ranges as 1-3,5 (nearest: SOUL)"},
        {{"party.1.dvs=16"}, "quorvane-save: party.1.dvs=16 refused: allowed 0 to 15"},
        {{"party.1.stat_exp=70000"}, "quorvane-save: party.1.stat_exp=70000 refused: allowed 0 to 65535"},
        {{"party.1.dvs=lots"},
         "quorvane-save: party.1.dvs=lots refused: allowed 0 to 15 for all of them, or an object of attack, defense, speed and special"},
        {{"party.1.dvs={\"attack\":16}"}, "quorvane-save: party.1.dvs.attack=16 refused: allowed 0 to 15"},
        {{"party.1.level=fifty"}, "quorvane-save: party.1.level=fifty refused: allowed a whole number (1 to 100), not text"},
        {{"bag.POTION=3", "bag.potion=9"}, "quorvane-save: bag.potion=9 refused: allowed each item once (bag.POTION gives the same item)"},
        {{"party.*.hp=20"}, "quorvane-save: party.1.hp=20 refused: allowed 0 to 19"},
        {{"party.*.levle=50"}, "quorvane-save: party.*.levle=50 refused: allowed a known key (nearest: party.*.level)"},
        {{"party.2.species=PIKACHU"},
         "quorvane-save: party.2.species=PIKACHU refused: allowed a new member's species and level in an empty slot (party.2.level "
         "is missing)"},
        {{"party.3.species=PIKACHU", "party.3.level=5"}, "quorvane-save: party.3.species=PIKACHU refused: allowed party.1 to party.2"},
        {{"boxes.1.1.stats.attack=5"}, "quorvane-save: boxes.1.1.stats.attack=5 refused: allowed " + stats},
        {{"party.1.types=WATR"}, "quorvane-save: party.1.types=WATR refused: allowed a type of the games (nearest: WATER)"},
        // No name is near: none suggested.
        {{"party.1.species=CHIKORITA"}, "quorvane-save: party.1.species=CHIKORITA refused: allowed a species of the games"},
        {{"party.1.moves.2=ZZZZ"}, "quorvane-save: party.1.moves.2=ZZZZ refused: allowed a move of the games, or null for none"},
        // A number is a Pokedex number, 1 to 151.
        {{"party.1.species=152"},
         "quorvane-save: party.1.species=152 refused: allowed a species of the games: its name, or its Pokedex number 1 to 151"},
        {{"party.1.species=0"},
         "quorvane-save: party.1.species=0 refused: allowed a species of the games: its name, or its Pokedex number 1 to 151"},
        {{"party.1.types=WATER,FLYING,FIRE"},
         "quorvane-save: party.1.types=WATER,FLYING,FIRE refused: allowed a list of one or two types of the games (one "
         "stands for both), or a byte as 0xNN"},
        {{"party.1.types=WATER,0x0A"},
         "quorvane-save: party.1.types=WATER,0x0A refused: allowed a type of the games: NORMAL, FIGHTING, FLYING, POISON, "
         "GROUND, ROCK, BIRD, BUG, GHOST, FIRE, WATER, GRASS, ELECTRIC, PSYCHIC, ICE, DRAGON"},
        {{"bag=[" + [] {
              std::string potions = "{\"item\":\"POTION\",\"count\":1}";
              for (int i = 1; i < 21; ++i) potions += ",{\"item\":\"POTION\",\"count\":1}";
              return potions;
          }() + "]"},
         "quorvane-save: bag refused: allowed at most 20 item slots (21 given)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.front());
        EXPECT_EQ(Answer(c.keys), Lines{c.answer});
    }
}

// PP Ups given alone add to the PP left what they add to the most, as the
// game's PP UP does: a fifth of the move's base PP each, at most 7. The
// sound save's BULBASAUR knows TACKLE (35 PP) and GROWL (40), full, no Up.
TEST(SetKeys, PpUpsGivenAloneAddTheirBonusToThePpLeft) {
    struct Case {
        std::vector<std::string> given, keys;
        Lines answer;
    } cases[] = {
        {{"party.1.moves.1.pp=10"}, {"party.1.moves.1.pp_ups=3"},
         {"party.1.moves.1.pp: 10 -> 31", "party.1.moves.1.pp_ups: 0 -> 3"}},
        {{}, {"party.1.moves.2.pp_ups=2"}, {"party.1.moves.2.pp: 40 -> 54", "party.1.moves.2.pp_ups: 0 -> 2"}},
        {{}, {"party.1.moves.1.pp_ups=3", "party.1.moves.1.pp=10"},
         {"party.1.moves.1.pp: 35 -> 10", "party.1.moves.1.pp_ups: 0 -> 3"}},
        // Ups taken away take their bonus with them: the PP spent stay spent.
        {{"party.1.moves.1.pp_ups=3", "party.1.moves.1.pp=31"}, {"party.1.moves.1.pp_ups=0"},
         {"party.1.moves.1.pp: 31 -> 10", "party.1.moves.1.pp_ups: 3 -> 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.front());
        EXPECT_EQ(Answer(c.keys, c.given), c.answer);
    }
}

// The game never teaches a move twice: a move the member knows already is
// refused, naming the move and both slots.
TEST(SetKeys, AMoveTheMemberKnowsAlreadyIsRefusedNamingBothSlots) {
    const std::vector<std::string> gyarados = {"party.2.species=GYARADOS", "party.2.level=50", "party.2.moves.3=SURF"};
    EXPECT_EQ(Answer({"party.2.moves.1=SURF"}, gyarados),
              Lines{"quorvane-save: party.2.moves.1=SURF refused: allowed a move party.2 does not know yet (SURF is already "
                    "move 3 of party.2; the game never teaches a move twice)"});
    EXPECT_EQ(Answer({"party.1.moves=[\"SURF\",\"SURF\",\"SURF\",\"SURF\"]"}),
              Lines{"quorvane-save: party.1.moves.4=SURF refused: allowed a move party.1 does not know yet (SURF is already "
                    "move 1 of party.1; the game never teaches a move twice)"});
}

// Where the values given disagree with what the game derives from the
// others given, the game's rule decides, and each value not taken is said
// with what was taken (the sound save's BULBASAUR is level 5, 19 HP).
TEST(SetKeys, SayEachValueTheGamesRuleDidNotTake) {
    const std::string kept = "quorvane-save: ";
    struct Case {
        std::vector<std::string> keys;
        Lines notTaken;
    } cases[] = {
        {{"party.1.level=7", "party.1.exp=9999"},
         {kept + "party.1.exp=9999 not taken: it is not level 7's experience, and the level given with it decides; took 236, the "
                 "least of level 7 (to set the experience, leave the level out)"}},
        {{"party.1.level=7", "party.1.stats.attack=50"},
         {kept + "party.1.stats.attack=50 not taken: the game computes 11 from the species, level 7, DVs and stat experience; "
                 "took 11"}},
        {{"party.1.level=7", "party.1.stats.hp=19", "party.1.hp=19"},
         {kept + "party.1.stats.hp=19 not taken: the game computes 23 from the species, level 7, DVs and stat experience; took 23",
          kept + "party.1.hp=19 not taken: the HP moves with the max HP, which the game computes as 23; took 23"}},
        {{"party.1.level=2", "party.1.hp=19"}, {kept + "party.1.hp=19 not taken: more than the max HP, 13; took 13"}},
        {{"party.1.moves.1={\"move\":\"HYPER BEAM\",\"pp\":20}"},
         {kept + "party.1.moves.1.pp=20 not taken: more than HYPER BEAM holds with its PP Ups; took 5"}},
        {{"party.1.species=GYARADOS", "party.1.types=NORMAL"},
         {kept + "party.1.types=NORMAL,NORMAL not taken: they are not GYARADOS's, and the species given with them decides; "
                 "took WATER,FLYING (to set other types, leave the species out)"}},
        {{"party.1.exp=236"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.back());
        cli::SaveFile save{save::SaveDocument{}, {}};
        save.document.LoadBytes(fixture::SoundSave(), "red.sav");
        EXPECT_EQ(cli::EditAndList(save, cli::EditsOfAssignments(c.keys)).notTaken, c.notTaken);
    }
}

// The trainer's own members come along a rename, each listed.
TEST(SetKeys, ARenameListsTheMembersItCarries) {
    EXPECT_EQ(Answer({"trainer.name=RED"}), (Lines{"trainer.name: ASH -> RED", "party.1.ot_name: ASH -> RED"}));
}

}  // namespace
