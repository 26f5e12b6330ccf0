// `quorvane-save member export SAVE SLOT FILE` and `member import SAVE SLOT FILE`
#include <iostream>

#include "cli/Commands.h"
#include "cli/FileDescription.h"
#include "cli/Refused.h"
#include "cli/SaveFile.h"
#include "cli/SlotNames.h"
#include "member/MemberImport.h"
#include "save/EditFollowUp.h"
#include "save/PcTransfer.h"
#include "file/SafeFileWrite.h"

namespace cli {

namespace {

std::string WhyNotAMemberFile(member::MemberFileCheck check, const std::string& path) {
    switch (check) {
        case member::MemberFileCheck::Unreadable:
            return UnopenableFile(path).value_or("a member file this program can read");
        case member::MemberFileCheck::WrongLength: return "a member file of 75 bytes; " + WhatTheFileIs(path);
        case member::MemberFileCheck::WrongMagic: return "a member file (one starts with PKMN); " + WhatTheFileIs(path);
        case member::MemberFileCheck::BadCheckBytes: return "a member file whose check bytes match its contents";
        case member::MemberFileCheck::NoSuchSpecies: return "a member file of a species of the games";
        case member::MemberFileCheck::NoSuchMove: return "a member file with moves of the games";
        case member::MemberFileCheck::Ok: break;
    }
    return {};
}

}  // namespace

int RunMemberExport(const std::string& savePath, const std::string& slotName, const std::string& filePath, const SaveOptions& options) {
    const save::MemberSlot slot = SlotNamed(slotName, "SLOT", true);
    const SaveFile save = OpenSave(savePath, options);
    std::optional<save::Member> member = save.document.GetMember(slot);
    if (!member) throw Refused{"SLOT", slotName, "a slot that holds a member"};
    // A member file carries a party member: one from a box or the Day Care
    // comes out as the game's PC takes it out, its level and stats computed.
    if (slot.place != save::MemberSlot::Place::Party) member = save::Withdrawn(*member);
    const member::MemberFile file = member::EncodeMemberFile(*member);
    if (!file::WriteFileSafely(filePath, file.data(), file.size())) throw Refused{"FILE", filePath, "a file this program may write"};
    std::cerr << "quorvane-save: " << slotName << " written to " << filePath << '\n';
    return 0;
}

int RunMemberImport(const std::string& savePath, const std::string& slotGiven, const std::string& fileGiven, const SaveOptions& options) {
    // The file before the slot was this command's first order, and is still taken.
    const bool fileFirst = !SlotIn(slotGiven, true) && SlotIn(fileGiven, true);
    const std::string& slotName = fileFirst ? fileGiven : slotGiven;
    const std::string& filePath = fileFirst ? slotGiven : fileGiven;
    const save::MemberSlot slot = SlotNamed(slotName, "SLOT", true);
    const member::DecodeResult decoded =
        member::DecodeMemberFileAsRead(file::ReadBoundedFile(filePath, member::kMemberFileSize, member::kMemberFileSize));
    if (decoded.check != member::MemberFileCheck::Ok) throw Refused{"FILE", filePath, WhyNotAMemberFile(decoded.check, filePath)};
    SaveFile save = OpenSave(savePath, options);
    const save::Member before = save.document.GetMember(slot).value_or(save::Member{});
    save::Member imported = before;
    member::ImportMember(decoded.member, imported);
    // The file carries every field but the types, which follow the species.
    const save::GivenFields everything{true, true, true, true, {true, true, true, true}};
    imported = save::FollowTheGame(before, imported, everything, save::MemberPlace::Party);
    if (slot.place != save::MemberSlot::Place::Party) imported = save::Deposited(imported);
    if (const save::EditVerdict refused = save.document.SetMember(slot, imported)) throw FromModel(*refused);
    if (!save.document.HasChanges()) {
        std::cerr << "quorvane-save: nothing to change: " << slotName << " already holds that member\n";
        return 0;
    }
    const std::string kept = WriteSave(save);
    std::cerr << "quorvane-save: " << filePath << " put into " << slotName << ": written: " << savePath << kept << '\n';
    return 0;
}

}  // namespace cli
