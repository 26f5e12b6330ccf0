/*
 * Turns the model's judgement of a backup into the few lines a player reads: a summary of trainer,
 * play time and party, the verdict in words, whose game it is, and whether restore takes it
 * unnamed. ContentsOf either judges a backup against the save's current bytes (SaveNowOf) or words
 * a judgement already made. Both settle the language before any name is read, so the summary and
 * owner names share it. BackupsOffered lists the backups, refuses on a folder it cannot read, and
 * when they belong to the save's game kept for other names, says so on standard error before
 * returning them.
 */
#include "cli/BackupContents.h"

#include <cstdio>
#include <iostream>

#include "cli/BadInput.h"
#include "file/BoundedFileRead.h"
#include "json/JsonValues.h"
#include "save/NameLookup.h"
#include "save/NameText.h"

namespace cli {

using savejson::ByteText;

namespace {

std::string SummaryOf(const save::SaveDocument& document) {
    const game::Language language = document.GameLanguage().language;
    const save::Trainer trainer = document.GetTrainer();
    const save::PlayTime& p = trainer.playTime;
    // snprintf cuts to the 16 bytes instead of overrunning them; 12 hours, 34 minutes and 5
    // seconds print as 12:34:05.
    char playTime[16];
    std::snprintf(playTime, sizeof playTime, "%u:%02u:%02u", unsigned(p.hours), unsigned(p.minutes), unsigned(p.seconds));
    std::string summary =
        save::NameText(trainer.name, game::CharacterSetOf(language)) + ", play time " + playTime + "; party:";
    const std::vector<save::Member> party = document.GetParty();
    // Members join as "species level", the first after a space and the rest after commas; a
    // species with no name in the language falls back to its byte as text.
    for (size_t i = 0; i < party.size(); ++i)
        summary += (i ? ", " : " ") +
                   save::SpeciesName(party[i].record.species, language).value_or(ByteText(party[i].record.species)) + " " +
                   std::to_string(party[i].record.level);
    // An empty party reads "party: none" rather than ending at the colon.
    return party.empty() ? summary + " none" : summary;
}

std::string VerdictText(const save::BackupJudgement& judgement) {
    using V = save::BackupVerdict;
    switch (judgement.verdict) {
        case V::GameTakes: {
            std::string text = "the game takes it";
            for (const save::Finding& f : judgement.findings)
                text += (&f == &judgement.findings.front() ? " (information: " : ", ") + f.where;
            // The parenthesis is closed only when one was opened.
            return judgement.findings.empty() ? text : text + ")";
        }
        case V::Torn: return "torn: a write of the save did not finish";
        case V::ChecksumRefused: return "the game refuses it: its checksum does not match its data";
        case V::GameSeesNoSave: return "the game refuses it: it sees no save (no end mark in the player's name)";
        case V::NoGameSaved: return "the game refuses it: no game was saved in it yet (every byte alike)";
        case V::NoSave: return "no save of these games";
        case V::Unreadable: return "cannot be read";
    }
    // Reached only for a value outside the listed verdicts.
    return {};
}

std::string OwnerText(const save::SaveOwner& owner, game::Language language) {
    return save::NameText(owner.name, game::CharacterSetOf(language)) + " (ID " + std::to_string(owner.id) + ")";
}

}  // namespace

std::vector<uint8_t> SaveNowOf(const std::string& savePath) {
    // Any read that fails gives empty bytes, which the judgement takes as a save that cannot be
    // read.
    file::FileReadResult read = file::ReadBoundedFile(savePath, 0, save::kMaxSaveSize);
    return read.status == file::FileReadStatus::Ok ? std::move(read.bytes) : std::vector<uint8_t>();
}

std::string OtherGameText(const save::OtherGame& other, const std::string& savePath, game::Language language,
                          const char* holds) {
    return "a save of " + OwnerText(other.bytes, language) + ", not of " + OwnerText(other.file, language) + " as " +
           savePath + " " + holds;
}

save::SaveBackups BackupsOffered(const std::string& savePath, std::optional<game::Language> given) {
    const save::SaveBackups found = save::BackupsOfSave(savePath);
    if (found.list.error)
        throw BadInput{"SAVE", savePath, "a save whose backups can be read (" + found.list.error->path + ")",
                       ExitStatus::Unreadable};
    // The language comes from the first backup listed, judged with no current save, so the owner's
    // name is read in that backup's letters.
    if (found.game) {
        const game::Language language = ContentsOf(found.list.backups.front(), {}, savePath, given).language;
        std::string names;
        for (const std::string& name : found.keptFor) names += (names.empty() ? "" : ", ") + name;
        std::cerr << "quorvane-save: no backups of " << savePath << " under its own name; these are of its game, "
                  << OwnerText(*found.game, language) << ", kept for " << names << '\n';
    }
    return found;
}

BackupContents ContentsOf(const file::Backup& backup, std::span<const uint8_t> saveNow, const std::string& savePath,
                          std::optional<game::Language> given) {
    return ContentsOf(save::JudgeBackup(backup, saveNow), savePath, given);
}

BackupContents ContentsOf(save::BackupJudgement judgement, const std::string& savePath,
                          std::optional<game::Language> given) {
    BackupContents contents;
    if (judgement.document.IsLoaded()) {
        // A language given overrides the one the document suggests, and is set before any name is
        // read from it.
        if (given) judgement.document.SetLanguage(*given);
        contents.language = judgement.document.GameLanguage().language;
    }
    // A blank file holds no trainer, no play time and no party: only noise.
    if (judgement.document.IsLoaded() && judgement.verdict != save::BackupVerdict::NoGameSaved)
        contents.summary = SummaryOf(judgement.document);
    contents.verdict = VerdictText(judgement);
    contents.kind = judgement.verdict;
    if (judgement.otherGame) contents.otherGame = OtherGameText(*judgement.otherGame, savePath, contents.language);
    contents.restoredUnnamed = save::RestoredUnnamed(judgement);
    // For a backup the game takes, what can stop restore is its being of another game; otherwise
    // the verdict says why.
    if (!contents.restoredUnnamed)
        contents.whySkipped = judgement.verdict == save::BackupVerdict::GameTakes ? contents.otherGame : contents.verdict;
    return contents;
}

}  // namespace cli
