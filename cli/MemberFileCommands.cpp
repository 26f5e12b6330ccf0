// `quorvane-save member export SAVE SLOT FILE` and `member import SAVE SLOT FILE`
#include <iostream>
#include <memory>
#include <optional>
#include <tuple>
#include <unistd.h>

#include "cli/Commands.h"
#include "cli/BadInput.h"
#include "cli/FileDescription.h"
#include "cli/JsonRefusals.h"
#include "cli/SaveFile.h"
#include "cli/SlotNames.h"
#include "cli/StandardStreams.h"
#include "json/NameReading.h"
#include "save/GameText.h"
#include "save/MemberFields.h"

namespace cli {

using savejson::NameReading;
using savejson::PutName;

namespace {

// Gives what FILE should have been for each failed check, used as BadInput's expectation. Ok
// yields an empty string, and RunMemberImport never passes Ok because it calls this only on a
// failed check.
std::string WhyNotAMemberFile(save::MemberFileCheck check, const std::string& path) {
    switch (check) {
        case save::MemberFileCheck::Unreadable:
            // Uses UnopenableFile's reason when it has one, else the general wording.
            return UnopenableFile(path).value_or("a member file this program can read");
        // WhatTheFileIs adds what the path actually is, so the user sees both.
        case save::MemberFileCheck::WrongLength: return "a member file of 75 bytes; " + WhatTheFileIs(path);
        case save::MemberFileCheck::WrongMagic: return "a member file (one starts with PKMN); " + WhatTheFileIs(path);
        case save::MemberFileCheck::BadCheckBytes: return "a member file whose check bytes match its contents";
        case save::MemberFileCheck::NoSuchSpecies: return "a member file of a species of the games";
        case save::MemberFileCheck::NoSuchMove: return "a member file with moves of the games";
        case save::MemberFileCheck::Ok: break;
    }
    return {};
}

// A member file's names are 10 characters at most; a save of shorter name
// slots (the Japanese games') takes only names that fit them, and the
// import names the one that does not.
[[noreturn]] void RefuseImport(const save::Refusal& refused, const std::string& filePath) {
    // Only a name that does not fit is reworded; any other refusal is rethrown unchanged.
    if (refused.reason != save::Reason::NameLength) throw refused;
    // A field ending in the nickname's key is the nickname; any other name field is taken as the
    // OT name.
    const std::string which = refused.field.ends_with("." + save::FieldKey(save::MemberField::Nickname)) ? "nickname" : "OT name";
    throw BadInput{"FILE", filePath,
                    "a member whose names fit this save's " + std::to_string(refused.least) + " to " +
                        std::to_string(refused.most) + " characters (its " + which + " " + refused.value + " does not)"};
}

// Writes the member of a slot either to standard output, when FILE is a standard stream, or to a
// file through ExportMemberFile. An empty slot is refused on both paths.
ExitStatus RunMemberExport(const std::string& savePath, const std::string& slotName, const std::string& filePath, const SaveOptions& options) {
    const SaveFile save = OpenSave(savePath, options);
    const save::MemberSlot slot = SlotNamed(slotName, "SLOT", save.document.Layout());
    if (IsStandardStream(filePath)) {
        // Its bytes would only garble a terminal, as gzip's would.
        if (::isatty(STDOUT_FILENO))
            throw BadInput{"FILE", filePath, "a standard output that is no terminal (redirect it to a file or a pipe)"};
        // An empty slot yields none here and is refused like SlotEmpty below.
        const std::optional<save::MemberFile> bytes = save.document.MemberFileOf(slot);
        if (!bytes) throw BadInput{"SLOT", slotName, "a slot that holds a member"};
        std::cout.write(reinterpret_cast<const char*>(bytes->data()), std::streamsize(bytes->size()));
        std::cout.flush();
        // Checked after the flush, so a failed write, such as to a closed pipe, ends as Failed
        // rather than Done.
        if (!std::cout) throw BadInput{"FILE", filePath, "a standard output this program may write", ExitStatus::Failed};
        return ExitStatus::Done;
    }
    switch (save.document.ExportMemberFile(slot, filePath)) {
        case save::ExportOutcome::SlotEmpty: throw BadInput{"SLOT", slotName, "a slot that holds a member"};
        case save::ExportOutcome::Unwritable:
            throw BadInput{"FILE", filePath, "a file this program may write", ExitStatus::Failed};
        case save::ExportOutcome::Written: break;
    }
    std::cerr << "quorvane-save: " << slotName << " written to " << filePath << '\n';
    return ExitStatus::Done;
}

// The names given on the command line, in the save's letters: BadInput
// naming the option for a name its games cannot hold.
save::GivenNames NamesGiven(const std::optional<std::string>& nickname, const std::optional<std::string>& otName,
                            const save::SaveDocument& document) {
    // Each given name starts as a slot full of terminators, so the letters PutName writes leave
    // the rest terminated. An option that was not given leaves its member of names as constructed.
    save::GivenNames names;
    const NameReading reading = NameReading::OfSave(document.GameLanguage());
    // The save's name length bounds PutName; it is shorter in the Japanese games' layout.
    const size_t most = document.Layout().NameLength();
    for (auto [text, slot, option] : {std::tuple(&nickname, &names.nickname, "--nickname"),
                                      std::tuple(&otName, &names.otName, "--ot-name")}) {
        if (!*text) continue;
        save::NameSlot put{};
        put.fill(save::kNameTerminator);
        // Refusals from PutName pass through WordJsonRefusals, with option naming the flag that
        // was given.
        WordJsonRefusals(document, [&] { PutName(**text, most, option, put, reading); });
        *slot = put;
    }
    return names;
}

// A member from the Japanese games into a save of the others, or back,
// brings no name that reads there: the user gives them.
[[noreturn]] void AskForNames(const save::NamesNeeded& needed, const std::string& filePath,
                              const save::SaveDocument& document) {
    // The save's layout tells which way the member crosses, and that picks the wording.
    const bool intoJapanese = document.Layout().kind == save::LayoutKind::Japanese;
    // Names only the options still needed: both, or the one the import lacks.
    std::string options = needed.nickname && needed.otName ? "--nickname and --ot-name"
                          : needed.nickname                 ? "--nickname"
                                                            : "--ot-name";
    throw BadInput{"FILE", filePath,
                   "a member whose names this save's games can write: it comes from the " +
                       std::string(intoJapanese ? "games of the other languages" : "Japanese games") +
                       ", whose letters are other bytes here, and the real games trade no member across; give its "
                       "names with " + options,
                   ExitStatus::Refused};
}

// Checks run in a fixed order: the given names, then the file, then missing names, then the
// member's own refusal. Only after all of them is nothing-to-change reported or the save written.
ExitStatus RunMemberImport(const std::string& savePath, const std::string& slotGiven, const std::string& fileGiven,
                           const std::optional<std::string>& nickname, const std::optional<std::string>& otName,
                           const SaveOptions& options) {
    SaveFile save = OpenSave(savePath, options, Access::Write);
    const save::SaveLayout& layout = save.document.Layout();
    // The file before the slot was this command's first order, and is still taken.
    const bool fileFirst = !SlotIn(slotGiven, layout) && SlotIn(fileGiven, layout);
    const std::string& slotName = fileFirst ? fileGiven : slotGiven;
    const std::string& filePath = fileFirst ? slotGiven : fileGiven;
    const save::MemberSlot slot = SlotNamed(slotName, "SLOT", layout);
    // NamesGiven runs first, so a name the save cannot hold is refused before the file is read.
    const save::ImportVerdict verdict =
        save.document.ImportMemberFile(slot, filePath, NamesGiven(nickname, otName, save.document));
    // A file that fails its checks ends with Unreadable, before names or the member are looked at.
    if (verdict.file != save::MemberFileCheck::Ok)
        throw BadInput{"FILE", filePath, WhyNotAMemberFile(verdict.file, filePath), ExitStatus::Unreadable};
    // Does not return: an import that crosses layouts without the needed names stops here.
    if (verdict.names.Any()) AskForNames(verdict.names, filePath, save.document);
    if (verdict.member) RefuseImport(*verdict.member, filePath);
    // An import that leaves the document unchanged writes nothing.
    if (!save.document.HasChanges()) {
        std::cerr << "quorvane-save: nothing to change: " << slotName << " already holds that member\n";
        return ExitStatus::Done;
    }
    // WriteSave's result, worded by KeptText, ends the report.
    const std::string kept = KeptText(WriteSave(save));
    std::cerr << "quorvane-save: " << filePath << " put into " << slotName << ": written: " << savePath << kept << '\n';
    return ExitStatus::Done;
}

// What member export and member import are given: the same three
// arguments, and the names an import may be given.
struct MemberFileGiven {
    // SAVE, SLOT and FILE as typed; RunMemberImport may later swap an import's SLOT and FILE.
    std::string savePath;
    std::string slot;
    std::string filePath;
    // Only import declares these; for export they stay empty.
    std::optional<std::string> nickname, otName;
};

CommandRun DeclareMemberExport(CLI::App& exportCommand) {
    // Shared with the returned run, so the values that CLI parsing fills outlive this call.
    const auto given = std::make_shared<MemberFileGiven>();
    Describe(exportCommand, "Writes the member in SLOT to FILE",
             "quorvane-save member export red.sav boxes.2.5 bulbasaur.pkm");
    SaveArgument(exportCommand, given->savePath);
    Required(exportCommand, "SLOT", given->slot, "party.N, boxes.B.S or daycare");
    Required(exportCommand, "FILE", given->filePath, "The .pkm file to write; - writes it to standard output");
    return [given](const SaveOptions& options) {
        return RunMemberExport(given->savePath, given->slot, given->filePath, options);
    };
}

CommandRun DeclareMemberImport(CLI::App& import) {
    const auto given = std::make_shared<MemberFileGiven>();
    Describe(import,
             "Puts the member of FILE into SLOT (one past the last adds it); a box takes it as the game's PC would",
             "quorvane-save member import red.sav party.3 bulbasaur.pkm");
    SaveArgument(import, given->savePath);
    Required(import, "SLOT", given->slot, "party.N, boxes.B.S or daycare");
    Required(import, "FILE", given->filePath, "The .pkm file to read");
    Optional(import, "--nickname", given->nickname,
             "The member's nickname here, in this save's letters (needed for a member of the Japanese games into a "
             "save of the others, or back, unless its nickname is its species' name)");
    Optional(import, "--ot-name", given->otName,
             "Its OT name here, in this save's letters (needed for a member of the Japanese games into a save of the "
             "others, or back)");
    return [given](const SaveOptions& options) {
        return RunMemberImport(given->savePath, given->slot, given->filePath, given->nickname, given->otName, options);
    };
}

// The parent command only describes itself; its empty CommandRun leaves the work to the
// subcommands in kMemberCommands.
CommandRun DeclareMember(CLI::App& member) {
    Describe(member, "One member to or from a 75-byte .pkm file", "quorvane-save member export red.sav party.1 pikachu.pkm");
    return {};
}

constinit const Command kMemberExportCommand{"export", DeclareMemberExport};
constinit const Command kMemberImportCommand{"import", DeclareMemberImport};
constinit const Command* const kMemberCommands[] = {&kMemberExportCommand, &kMemberImportCommand};

}  // namespace

// Outside the anonymous namespace, so it is the one name this file gives to others.
constinit const Command kMemberCommand{"member", DeclareMember, kMemberCommands};

}  // namespace cli
