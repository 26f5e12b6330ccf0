// `quorvane-save heal SAVE [PLACE] [--dry-run]`
#include <iostream>
#include <memory>
#include <variant>

#include "cli/BadInput.h"
#include "cli/ChangeMade.h"
#include "cli/Commands.h"
#include "cli/SaveFile.h"
#include "cli/SlotNames.h"
#include "save/DocumentKeys.h"

namespace cli {

namespace {

// The member or list place names: "party", "party.2", "boxes.3", "boxes.3.7", "daycare".
save::PlaceKey HealedPlace(const std::string& place, const save::SaveLayout& layout) {
    // ReadPlaceKey returns either a PlaceKey or a refusal carrying the bounds this layout allows.
    // Those bounds word the error, listing the boxes and slots that exist.
    const save::PlaceKeyReading read = save::ReadPlaceKey(place, layout);
    if (const auto* key = std::get_if<save::PlaceKey>(&read)) return *key;
    const save::PlaceKeyBounds allowed = std::get<save::PlaceKeyRefusal>(read).allowed;
    throw BadInput{"PLACE", place, "party, " + BoxesAllowed(allowed) + ", or a slot: " + SlotsAllowed(allowed)};
}

// "party.1, party.2 and party.3"
std::string SlotList(const std::vector<save::MemberSlot>& slots) {
    std::string text;
    // A single slot prints alone, two are joined by " and ", and more than two use ", " before the
    // final " and ".
    for (size_t i = 0; i < slots.size(); ++i)
        text += (i == 0 ? "" : i + 1 == slots.size() ? " and " : ", ") + save::NameOf(slots[i]);
    return text;
}

ExitStatus RunHeal(const std::string& savePath, const std::string& place, bool dryRun, const SaveOptions& options) {
    // A dry run opens the save for reading only. A real heal needs write access before anything is
    // changed.
    SaveFile save = OpenSave(savePath, options, dryRun ? Access::Read : Access::Write);
    // The copy is taken before Heal changes the document, so that WriteChangeMade can show what
    // changed.
    SaveFile before = SnapshotOf(save);
    const save::HealOutcome outcome = save.document.Heal(HealedPlace(place, save.document.Layout()));
    // If Heal returns a verdict, it is thrown at once and nothing is written.
    if (outcome.verdict) throw *outcome.verdict;
    // If no member needed healing, the command reports it on stderr, writes nothing, and still
    // exits with Done.
    if (outcome.healed.empty()) {
        std::cerr << "quorvane-save: nothing to change: nothing to heal in " << place << '\n';
        return ExitStatus::Done;
    }
    return WriteChangeMade(save, before, "healed " + SlotList(outcome.healed), {.dryRun = dryRun});
}

struct HealGiven {
    std::string savePath;
    std::optional<std::string> place;
    bool dryRun = false;
};

CommandRun DeclareHeal(CLI::App& heal) {
    const auto given = std::make_shared<HealGiven>();
    Describe(heal,
             "Heals as the Pokemon Center heals: HP to the most, status cleared, each move's PP to the most its PP "
             "Ups give; the party, one member, a box or the Day Care (whose members the game never heals: HP to the "
             "most their stats give)",
             "quorvane-save heal red.sav    (and: heal red.sav party.2, heal red.sav boxes.3, heal red.sav daycare)");
    SaveArgument(heal, given->savePath);
    Optional(heal, "PLACE", given->place, "party (the default), party.N, boxes.B, boxes.B.S or daycare");
    Flag(heal, "--dry-run", given->dryRun, "Say whom the heal would heal, and write nothing");
    return [given](const SaveOptions& options) {
        // When PLACE is omitted, the party's own key is used, so a bare `heal SAVE` heals the
        // party.
        return RunHeal(given->savePath, given->place.value_or(save::FieldKey(save::DocumentKey::Party)), given->dryRun, options);
    };
}

}  // namespace

// Registers the command under the word "heal".
constinit const Command kHealCommand{"heal", DeclareHeal};

}  // namespace cli
