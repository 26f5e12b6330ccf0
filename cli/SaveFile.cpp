#include "cli/SaveFile.h"

#include "cli/Refused.h"

namespace cli {

SaveFile OpenSave(const std::string& path, const std::optional<std::string>& game) {
    SaveFile save{save::SaveDocument{}, game};
    const save::LoadCheck check = save.document.Load(path);
    switch (check.verdict) {
        case save::LoadVerdict::Unreadable: throw Refused{"SAVE", path, "a file this program can read"};
        case save::LoadVerdict::WrongLength:
            throw Refused{"SAVE", path,
                          "a battery save of " + std::to_string(save::kMinSaveSize) + " to " +
                              std::to_string(save::kMaxSaveSize) + " bytes"};
        case save::LoadVerdict::JapaneseSave:
            throw Refused{"SAVE", path, "a save of the English games (this one is laid out as the Japanese games')"};
        default: break;
    }
    if (game) save.document.SetEdition(*game == "yellow" ? save::Edition::Yellow : save::Edition::RedBlue);
    return save;
}

void WriteSave(save::SaveDocument& document) {
    switch (document.Write()) {
        case save::WriteVerdict::Written: return;
        case save::WriteVerdict::ChangedOnDisk:
            throw Refused{"SAVE", document.Path(),
                          "a save unchanged on disk since this program read it (another program wrote it meanwhile; "
                          "nothing written)"};
        case save::WriteVerdict::BadPartySpecies:
        case save::WriteVerdict::Failed: break;
    }
    throw Refused{"SAVE", document.Path(), "a file this program may write (nothing written: it keeps its old bytes)"};
}

Json GameJson(const SaveFile& save) {
    if (save.game) return *save.game;
    switch (save.document.GameEdition()) {
        case save::Edition::RedBlue: return "red/blue";
        case save::Edition::Yellow: return "yellow";
        case save::Edition::Unknown: break;
    }
    return nullptr;
}

}  // namespace cli
