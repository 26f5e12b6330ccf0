// `quorvane-save sort SAVE boxes.N [--by dex|name|level] [--dry-run]`
#include <algorithm>
#include <iostream>
#include <memory>

#include "cli/BadInput.h"
#include "cli/ChangeMade.h"
#include "cli/Commands.h"
#include "cli/SaveFile.h"
#include "cli/SlotNames.h"

namespace cli {

namespace {

// --by's words, in the model's order of BoxOrder, and how each order is said.
const std::vector<std::string> kByWords = {"dex", "name", "level"};
// Indexed by size_t(order), so its entries must stay in the same order as kByWords and BoxOrder.
constexpr const char* kOrderText[] = {"Pokedex number", "name", "level"};

// The save opens read-only on a dry run. The snapshot is taken before any edit so that
// WriteChangeMade can compare the save with it.
ExitStatus RunSort(const std::string& savePath, const std::string& boxText, const std::string& byWord, bool dryRun,
                   const SaveOptions& options) {
    SaveFile save = OpenSave(savePath, options, dryRun ? Access::Read : Access::Write);
    SaveFile before = SnapshotOf(save);
    const save::SaveLayout& layout = save.document.Layout();
    const std::optional<uint8_t> box = BoxIn(boxText, layout);
    // The box is checked against the layout before any sort is tried, so a bad BOX fails with the
    // boxes allowed and nothing is changed.
    if (!box) throw BadInput{"BOX", boxText, BoxesAllowed(save::PlaceKeyBoundsOf(layout))};
    // The word's position in kByWords is the BoxOrder value: "name" at index 1 gives BoxOrder(1).
    const auto order = save::BoxOrder(std::find(kByWords.begin(), kByWords.end(), byWord) - kByWords.begin());
    const std::string sorted = boxText + " by " + kOrderText[size_t(order)];
    // A verdict that holds a refusal is thrown as it stands, before anything is written.
    if (const save::EditVerdict refused = save.document.SortBox(*box, order)) throw *refused;
    // No change after the sort means the box was already in this order. The message goes to
    // standard error and the run ends as Done without a write.
    if (!save.document.HasChanges()) {
        std::cerr << "quorvane-save: nothing to change: " << sorted << " is in order already\n";
        return ExitStatus::Done;
    }
    return WriteChangeMade(save, before, "sorted " + sorted, {.dryRun = dryRun});
}

// Filled in by the parser as it reads the arguments, then read by the callback that DeclareSort
// returns.
struct SortGiven {
    std::string savePath;
    std::string box;
    std::optional<std::string> by;
    bool dryRun = false;
};

CommandRun DeclareSort(CLI::App& sort) {
    // Shared with the returned lambda, so the fields the parser writes outlive this call.
    const auto given = std::make_shared<SortGiven>();
    Describe(sort,
             "Sorts the members of a box, their names with them: by Pokedex number (the default), by nickname A to Z, "
             "or by level, the lowest first; members alike keep their order",
             "quorvane-save sort red.sav boxes.3    (and: sort red.sav boxes.3 --by name, sort red.sav boxes.1 --by level)");
    SaveArgument(sort, given->savePath);
    Required(sort, "BOX", given->box, "boxes.B");
    Optional(sort, "--by", given->by, "The order: dex (the default), name or level", kByWords);
    Flag(sort, "--dry-run", given->dryRun, "Say what the sort would do, and write nothing");
    return [given](const SaveOptions& options) {
        // Without --by the box is sorted by Pokedex number.
        return RunSort(given->savePath, given->box, given->by.value_or("dex"), given->dryRun, options);
    };
}

}  // namespace

// The command's word and its declaring function, made at compile time.
constinit const Command kSortCommand{"sort", DeclareSort};

}  // namespace cli
