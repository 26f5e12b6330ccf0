// quorvane-save's edit logic in process: keys as typed in, the changes it
// lists and the refusal lines out, on a sound save.
#include <gtest/gtest.h>

#include "cli/BadInput.h"
#include "cli/EditRun.h"
#include "cli/KeyValueEdits.h"
#include "cli/RefusalText.h"
#include "support/SoundSave.h"

namespace {

// What set answers for assignments: the change lines, or the one refusal line.
std::vector<std::string> Answer(const std::vector<std::string>& assignments) {
    cli::SaveFile save{save::SaveDocument{}, {}};
    save.document.LoadBytes(fixture::SoundSave(), "red.sav");
    try {
        return cli::EditAndList(save, cli::EditsOfAssignments(assignments));
    } catch (const save::Refusal& refused) {
        return {cli::RefusalLine(refused)};
    } catch (const cli::BadInput& refused) {
        return {cli::RefusalLine(refused)};
    }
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
        {{"party.1=null"}, {"quorvane-save: party.1 refused: allowed a party that keeps one member"}},
        {{"trainer.money=3000"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.front());
        EXPECT_EQ(Answer(c.keys), c.answer);
    }
}

// The trainer's own members come along a rename, each listed.
TEST(SetKeys, ARenameListsTheMembersItCarries) {
    EXPECT_EQ(Answer({"trainer.name=RED"}), (Lines{"trainer.name: ASH -> RED", "party.1.ot_name: ASH -> RED"}));
}

}  // namespace
