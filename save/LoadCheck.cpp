/*
 * Runs a save's load checks in a fixed order: the read status, the length, the layout, whether the
 * layout is one the front end takes, then the party. The first check that fails sets the verdict
 * and returns. Fields not yet reached keep their defaults.
 */
#include "save/LoadCheck.h"

#include <algorithm>

#include "save/GameText.h"
#include "save/LayoutOfSave.h"
#include "save/Member.h"

namespace save {

namespace {

// A file is blank only when every byte equals the first and that byte is 0x00 or 0xFF. For
// example, all 0xFF gives NoGameSaved, while all 0x42 goes on to the name check.
GameSees WhatTheGameSees(std::span<const uint8_t> image, const SaveLayout& layout) {
    const bool blank = (image[0] == 0x00 || image[0] == 0xFF) &&
                       std::all_of(image.begin(), image.end(), [&](uint8_t b) { return b == image[0]; });
    if (blank) return GameSees::NoGameSaved;
    const auto name = image.subspan(layout.playerName, layout.nameSlot);
    if (std::find(name.begin(), name.end(), kNameTerminator) == name.end()) return GameSees::NoSave;
    return GameSees::ASave;
}

}  // namespace

LoadCheck CheckLoad(file::FileReadStatus read, std::span<const uint8_t> image, LayoutsTaken taken,
                    const SaveLayout* chosen) {
    LoadCheck check;
    // The default verdict is already Unreadable.
    if (read == file::FileReadStatus::CannotRead) return check;
    if (read == file::FileReadStatus::WrongSize || image.size() < kLeastSaveSize || image.size() > kMostSaveSize) {
        check.verdict = LoadVerdict::WrongLength;
        return check;
    }
    // Without a user's choice, the bytes alone decide the layout.
    const LayoutDecision decided = chosen ? Chosen(image, DecideLayout(image), *chosen) : DecideLayout(image);
    const SaveLayout& layout = *decided.layout;
    check.layout = &layout;
    check.layoutBasis = decided.basis;
    // A front end that knows no other layout writes nothing that may be a
    // Japanese save's.
    if ((layout.kind == LayoutKind::Japanese || decided.basis == LayoutBasis::Either) &&
        taken == LayoutsTaken::InternationalOnly) {
        check.verdict = LoadVerdict::JapaneseSave;
        return check;
    }
    // These are set before the party checks, so a save whose party is refused still reports what
    // the game sees and the checksum.
    check.game = WhatTheGameSees(image, layout);
    check.checksumAccepted = decided.checksumRight;
    uint8_t count = image[layout.party];
    if (count == 0) {
        check.verdict = LoadVerdict::NoMembers;
        return check;
    }
    if (count > kMostPartyCount) {
        check.verdict = LoadVerdict::TooManyMembers;
        return check;
    }
    check.listedDex.reserve(count);
    // On BadSpecies, listedDex keeps the dex numbers of the members before the one that is no
    // species.
    for (uint8_t i = 0; i < count; ++i) {
        uint8_t dex = ListedDex(image, layout, i);
        if (dex == 0) {
            check.verdict = LoadVerdict::BadSpecies;
            return check;
        }
        check.listedDex.push_back(dex);
    }
    check.verdict = LoadVerdict::Loaded;
    return check;
}

}  // namespace save
