// `quorvane-save move SAVE FROM TO`
#include <iostream>

#include "cli/Commands.h"
#include "cli/Refused.h"
#include "cli/SaveFile.h"
#include "cli/SlotNames.h"

namespace cli {

int RunMove(const std::string& savePath, const std::string& from, const std::string& to, const SaveOptions& options) {
    const save::MemberSlot source = SlotNamed(from, "FROM", false);
    const save::MemberSlot target = PlaceNamed(to, "TO");
    SaveFile save = OpenSave(savePath, options);
    if (const save::EditVerdict refused = save.document.MoveMember(source, target)) throw FromModel(*refused);
    const std::string kept = WriteSave(save);
    // The game's PC puts it after the last member there.
    const size_t landed = target.place == save::MemberSlot::Place::Party ? save.document.GetParty().size()
                                                                          : save.document.GetBox(target.box)->size();
    std::cerr << "quorvane-save: moved " << from << " to " << to << "." << landed << ": written: " << savePath << kept << '\n';
    return 0;
}

}  // namespace cli
