// `quorvane-save move SAVE FROM TO`
#include <iostream>

#include "cli/Commands.h"
#include "cli/BadInput.h"
#include "cli/SaveFile.h"
#include "cli/SlotNames.h"

namespace cli {

int RunMove(const std::string& savePath, const std::string& from, const std::string& to, const SaveOptions& options) {
    const save::MemberSlot source = SlotNamed(from, "FROM", false);
    save::MemberSlot target = PlaceNamed(to, "TO");
    SaveFile save = OpenSave(savePath, options, Access::Write);
    // The game's PC puts it after the last member there.
    const size_t there = target.place == save::MemberSlot::Place::Party ? save.document.GetParty().size()
                                                                         : save.document.GetBox(target.box).value_or(std::vector<save::Member>{}).size();
    target.index = uint8_t(there);
    if (const save::EditVerdict refused = save.document.MoveMember(source, target)) throw *refused;
    const std::string kept = WriteSave(save);
    std::cerr << "quorvane-save: moved " << from << " to " << save::NameOf(target) << ": written: " << savePath << kept << '\n';
    return 0;
}

}  // namespace cli
