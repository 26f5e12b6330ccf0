// `quorvane-save move SAVE FROM TO [--with-hm] [--dry-run]`
#include <algorithm>
#include <iostream>
#include <memory>

#include "cli/BadInput.h"
#include "cli/ChangeList.h"
#include "cli/ChangeMade.h"
#include "cli/Commands.h"
#include "cli/EditRun.h"
#include "cli/SaveFile.h"
#include "cli/SlotNames.h"
#include "json/MemberJson.h"
#include "save/NameLookup.h"

namespace cli {

using savejson::ByteText;
using savejson::MemberJson;

namespace {

// Every member of one box into another, after those there.
ExitStatus MoveBox(SaveFile& save, SaveFile& before, uint8_t from, const std::string& fromName, const std::string& to,
                   const Answering& answering) {
    // Resolves TO as a whole box, counts the source's members, finds where the first one lands,
    // lets the document move them, then reports the span of slots they fill.
    const save::SaveLayout& layout = save.document.Layout();
    const auto box = BoxIn(to, layout);
    if (!box) throw BadInput{"TO", to, BoxesAllowed(save::PlaceKeyBoundsOf(layout)) + ", for a whole box"};
    // A box that GetBox cannot give counts as empty.
    const size_t moving = save.document.GetBox(from).value_or(std::vector<save::Member>{}).size();
    // Where the first of them lands, asked before they move; a move made had room for them.
    const std::optional<save::MemberSlot> landing = save.document.FreeSlotIn(save::MemberSlot::Box(*box, 0));
    // A set verdict is the document's refusal and is thrown as is.
    if (const save::EditVerdict refused = save.document.MoveBox(from, *box)) throw *refused;
    if (!save.document.HasChanges()) {
        // No change means the source box was empty or is the target box itself.
        std::cerr << "quorvane-save: nothing to change: " << (moving == 0 ? fromName + " is empty" : "it is the same box") << '\n';
        return ExitStatus::Done;
    }
    // The last slot is landing's index plus moving minus one: landing at index 4 with 3 members
    // ends at index 6.
    const std::string first = save::NameOf(*landing),
                      last = save::NameOf(save::MemberSlot::Box(*box, uint8_t(landing->index + moving - 1)));
    return WriteChangeMade(save, before,
                  "moved " + std::to_string(moving) + (moving == 1 ? " member" : " members") + " from " + fromName +
                      " to " + (moving == 1 ? first : first + " to " + last),
                  answering);
}

// What the game's Day Care did to the member it gave back, as the member
// was there (before) and is now where it went (after, at place): ", grown
// to level 8, learned VINE WHIP and POISONPOWDER"; nothing where it neither
// grew nor learned.
std::string GrownInTheDaycare(const save::Member& before, const save::Member& after, save::MemberSlot::Place place,
                              game::Language language) {
    std::string text;
    // The level as stored at the member's new place, compared with its level as the Day Care held
    // it.
    const uint8_t level = save::LevelIn(after.record, place);
    if (level != save::LevelIn(before.record, save::MemberPlace::Daycare)) text += ", grown to level " + std::to_string(level);
    std::vector<std::string> learned;
    // Zero bytes are skipped; any other move byte absent from before counts as learned.
    for (uint8_t move : after.record.moves)
        if (move != 0 && std::find(before.record.moves.begin(), before.record.moves.end(), move) == before.record.moves.end())
            learned.push_back(save::MoveName(move, language).value_or(ByteText(move)));
    // Two moves read ", learned VINE WHIP and POISONPOWDER"; three or more put commas between all
    // but the last two.
    for (size_t i = 0; i < learned.size(); ++i)
        text += (i == 0 ? ", learned " : i + 1 == learned.size() ? " and " : ", ") + learned[i];
    return text;
}

ExitStatus RunMove(const std::string& savePath, const std::string& from, const std::string& to, bool withHm,
                   const Answering& answering, const SaveOptions& options) {
    // A dry run opens the save only for reading.
    SaveFile save = OpenSave(savePath, options, answering.dryRun ? Access::Read : Access::Write);
    // The unedited copy, which WriteChangeMade is given alongside the edited save.
    SaveFile before = SnapshotOf(save);
    const save::SaveLayout& layout = save.document.Layout();
    // A box name in FROM means the whole box; this is checked before single slots.
    if (const auto box = BoxIn(from, layout)) return MoveBox(save, before, *box, from, to, answering);
    const std::optional<save::MemberSlot> named = SlotIn(from, layout);
    const save::PlaceKeyBounds allowed = save::PlaceKeyBoundsOf(layout);
    if (!named)
        throw BadInput{"FROM", from, SlotsAllowed(allowed) + "; or " + BoxesAllowed(allowed) + " for a whole box"};
    const save::MemberSlot source = *named;
    // A slot is where the member ends up; a place, where the document lands it there.
    const std::optional<save::MemberSlot> slot = SlotIn(to, layout);
    const save::MemberSlot place = slot ? *slot : PlaceNamed(to, "TO", layout);
    // When LandingIn gives none, the place itself goes to MoveMember, which then decides.
    const save::MemberSlot target = slot ? *slot : save.document.LandingIn(source, place).value_or(place);
    // Read before the move, because the source changes; it feeds the summary and the Day Care
    // comparison.
    const std::optional<save::Member> member = save.document.GetMember(source);
    const save::HmDeposit hm = withHm ? save::HmDeposit::Made : save::HmDeposit::Refused;
    const game::Language language = save.document.GameLanguage().language;
    if (const save::EditVerdict refused = save.document.MoveMember(source, target, hm)) throw *refused;
    const std::optional<save::Member> landed = save.document.GetMember(target);
    // Growth is looked for only when the member leaves the Day Care.
    const std::string grown = member && landed && source.place == save::MemberSlot::Place::Daycare
                                  ? GrownInTheDaycare(*member, *landed, target.place, language)
                                  : "";
    // Summarised at its source place; an empty source leaves this text out.
    const std::string moved = member ? MemberSummary(MemberJson(*member, source.place, language)) + " from " : "";
    // A move that changes nothing, such as a member sent where it already is, writes nothing.
    if (!save.document.HasChanges()) {
        std::cerr << "quorvane-save: nothing to change: " << moved << from << " is where it would go\n";
        return ExitStatus::Done;
    }
    return WriteChangeMade(save, before, "moved " + moved + from + " to " + save::NameOf(target) + grown, answering);
}

struct MoveGiven {
    std::string savePath;
    std::string from;
    std::string to;
    // Allows a member that knows an HM move into the Day Care.
    bool withHm = false;
    Answering answering;
};

CommandRun DeclareMove(CLI::App& move) {
    // Shared with the returned run, which reads the values parsing filled.
    const auto given = std::make_shared<MoveGiven>();
    Describe(move,
             "Moves a member between the party, the boxes and the Day Care as the game does, after the last member "
             "there or into a slot; or every member of a box into another",
             "quorvane-save move red.sav party.2 daycare    (and: move red.sav daycare party, move red.sav boxes.1.3 "
             "party.1, move red.sav boxes.2 boxes.5)");
    SaveArgument(move, given->savePath);
    Required(move, "FROM", given->from, "party.N, boxes.B.S or daycare; boxes.B for a whole box");
    Required(move, "TO", given->to, "party, boxes.B or daycare (after the last member there), or the slot it ends up in");
    Flag(move, "--with-hm", given->withHm,
         "Put into the Day Care a member that knows an HM move (CUT, FLY, SURF, STRENGTH or FLASH), which the game's "
         "Day Care refuses");
    Flag(move, "--dry-run", given->answering.dryRun, "Say what the move would do, and write nothing");
    Flag(move, "--json", given->answering.json,
         "Answer on standard output with one JSON object: what the move did, each key it changed with its value "
         "before and after, whether it was written and where the backup is");
    return [given](const SaveOptions& options) {
        return RunMove(given->savePath, given->from, given->to, given->withHm, given->answering, options);
    };
}

}  // namespace

constinit const Command kMoveCommand{"move", DeclareMove};

}  // namespace cli
