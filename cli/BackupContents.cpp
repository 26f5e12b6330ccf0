#include "cli/BackupContents.h"

#include <cstdio>

#include "cli/JsonValues.h"
#include "save/NameLookup.h"
#include "save/NameText.h"
#include "save/SaveDocument.h"
#include "save/SaveFindings.h"

namespace cli {

namespace {

std::string SummaryOf(const save::SaveDocument& document) {
    const save::Trainer trainer = document.GetTrainer();
    const save::PlayTime& p = trainer.playTime;
    char playTime[16];
    std::snprintf(playTime, sizeof playTime, "%u:%02u:%02u", unsigned(p.hours), unsigned(p.minutes), unsigned(p.seconds));
    std::string summary = save::NameText(trainer.name) + ", play time " + playTime + "; party:";
    const std::vector<save::Member> party = document.GetParty();
    for (size_t i = 0; i < party.size(); ++i)
        summary += (i ? ", " : " ") +
                   save::SpeciesName(party[i].record.species).value_or(ByteText(party[i].record.species)) + " " +
                   std::to_string(party[i].record.level);
    return party.empty() ? summary + " none" : summary;
}

}  // namespace

BackupContents ContentsOf(const file::Backup& backup) {
    const std::optional<std::vector<uint8_t>> bytes = file::ReadBackup(backup, save::kMaxSaveSize);
    if (!bytes) return {"", "cannot be read"};
    save::SaveDocument document;
    if (!save::TakesImage(document.LoadBytes(*bytes).verdict)) return {"", "no save of these games"};
    BackupContents contents{SummaryOf(document), ""};
    if (backup.torn) {
        contents.refusal = "torn: a write of the save did not finish";
        return contents;
    }
    const std::vector<save::Finding> findings = save::FindingsOf(document.Bytes(), document.Layout(), document.GameEdition());
    if (save::GameAcceptsAsIs(findings)) return contents;
    contents.refusal = "the game would reject or undo:";
    for (const save::Finding& f : findings)
        if (!save::IsInformation(f.kind)) contents.refusal += (contents.refusal.back() == ':' ? " " : ", ") + f.where;
    return contents;
}

}  // namespace cli
