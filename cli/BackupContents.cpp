#include "cli/BackupContents.h"

#include <cstdio>

#include "cli/JsonValues.h"
#include "save/BackupContents.h"
#include "save/NameLookup.h"
#include "save/NameText.h"

namespace cli {

namespace {

std::string SummaryOf(const save::BackupContents& contents) {
    const save::PlayTime& p = contents.trainer.playTime;
    char playTime[16];
    std::snprintf(playTime, sizeof playTime, "%u:%02u:%02u", unsigned(p.hours), unsigned(p.minutes), unsigned(p.seconds));
    std::string summary = save::NameText(contents.trainer.name) + ", play time " + playTime + "; party:";
    const std::vector<save::Member>& party = contents.party;
    for (size_t i = 0; i < party.size(); ++i)
        summary += (i ? ", " : " ") +
                   save::SpeciesName(party[i].record.species).value_or(ByteText(party[i].record.species)) + " " +
                   std::to_string(party[i].record.level);
    return party.empty() ? summary + " none" : summary;
}

}  // namespace

BackupContents ContentsOf(const file::Backup& backup) {
    const save::BackupContents contents = save::ContentsOfBackup(backup);
    switch (contents.read) {
        case save::BackupContents::Read::Unreadable: return {"", "cannot be read"};
        case save::BackupContents::Read::NoSave: return {"", "no save of these games"};
        case save::BackupContents::Read::Save: break;
    }
    BackupContents words{SummaryOf(contents), ""};
    if (contents.torn) {
        words.refusal = "torn: a write of the save did not finish";
        return words;
    }
    if (contents.rejectedAt.empty()) return words;
    words.refusal = "the game would reject or undo:";
    for (const std::string& where : contents.rejectedAt) words.refusal += (words.refusal.back() == ':' ? " " : ", ") + where;
    return words;
}

}  // namespace cli
