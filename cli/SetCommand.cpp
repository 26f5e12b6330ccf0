// `quorvane-save set SAVE KEY=VALUE...`
#include <memory>

#include "cli/Commands.h"
#include "cli/EditRun.h"
#include "cli/KeyValueEdits.h"

namespace cli {

namespace {

// The assignments become an edit document before the save is opened, so a malformed KEY=VALUE is
// refused before a write turn is taken; a dry run opens the save for reading only and takes no
// turn.
ExitStatus RunSet(const std::string& savePath, const std::vector<std::string>& assignments, const Answering& answering, const SaveOptions& options) {
    const Json edits = EditsOfAssignments(assignments);
    SaveFile save = OpenSave(savePath, options, answering.dryRun ? Access::Read : Access::Write);
    ExitStatus status = ExitStatus::Done;
    // status stays Done unless RunEdits runs and answers otherwise.
    RefusedAsTyped(save, assignments, [&] { status = RunEdits(save, edits, answering); });
    return status;
}

// The values the parser binds for set, filled during the parse and read when the command runs.
struct SetGiven {
    std::string savePath;
    std::vector<std::string> assignments;
    Answering answering;
};

CommandRun DeclareSet(CLI::App& set) {
    // A shared_ptr because the parser binds into these fields at declaration and the returned
    // lambda copies the pointer, keeping the storage alive as long as either holds it.
    const auto given = std::make_shared<SetGiven>();
    // Its forms and examples say more than one example could.
    Describe(set,
             "Changes the save by keys of the export: KEY=VALUE; species, moves and items by name in any case, with "
             "or without spaces, hyphens and periods (quorvane-save list shows them)",
             "quorvane-save set red.sav trainer.money=999999 trainer.badges=BOULDER,CASCADE bag.POTION=10 "
             "party.2.level=50 boxes.3.7.nickname=SPARKY party.1.dvs.attack=15 party.1.moves.2=SURF\n"
             "  quorvane-save set red.sav 'party.*.dvs=15' 'party.*.stat_exp=65535' pokedex.owned=all",
             "Forms:\n"
               "  KEY=VALUE              a key of the export: trainer.money=999999, bag.POTION=10 (0 removes it)\n"
               "  party.*.KEY            every member of the party, boxes.3.*.KEY of box 3: 'party.*.level=50'\n"
               "  dvs=15, stat_exp=65535 all four DVs, all five stat experiences: party.1.dvs=15\n"
               "  all, none, ranges      pokedex.owned=all, pokedex.seen=1-10,25, trainer.badges=1-3,EARTH\n"
               "  {...}, [...]           an object or list in JSON: 'party.1.dvs={\"attack\":15,\"speed\":15}'\n"
               "  SLOT=null              empties a slot; the members after it move up: party.2=null\n"
               "  a new member           an empty slot (the one after the last) needs only species and level:\n"
               "                         party.3.species=PIKACHU party.3.level=12, or\n"
               "                         'party.3={\"species\":\"PIKACHU\",\"level\":12}'; the rest as the game makes one\n"
             "Quote what holds *, { or \" in single quotes, so that the shell passes it as typed.\n");
    // Binds the save path and the required KEY=VALUE list into given, and the answering flags into
    // given->answering.
    SaveArgument(set, given->savePath);
    Required(set, "KEY=VALUE", given->assignments, "What to change");
    AnsweringFlags(set, given->answering);
    // Runs after the parse, with the shared options read from the whole command line.
    return [given](const SaveOptions& options) { return RunSet(given->savePath, given->assignments, given->answering, options); };
}

}  // namespace

// constinit makes the command entry initialized at compile time, before any dynamic initialization
// could read it.
constinit const Command kSetCommand{"set", DeclareSet};

}  // namespace cli
