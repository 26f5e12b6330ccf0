// "Nahrat SAV": read a save whole, list its party, show member 0.
#include <QList>
#include <QString>
#include <algorithm>

#include "editor/Messages.h"
#include "editor/ReferenceMaps.h"
#include "editor/Unit1.h"
#include "ui/BusyWork.h"

void TForm1::Button1Click(TObject*) {
    OpenSAV->SetInitialDir(programDir.get());
    if (!OpenSAV->Execute()) return;
    ResetEditor();
    pmsg->SetCaption("");

    const std::string& path = OpenSAV->FileName();
    // The window knows the international layout alone: the model tells a Japanese save, which it refuses.
    const save::LoadCheck check =
        WhileBusy([&] { return document.Load(path, save::LayoutsTaken::InternationalOnly); });
    if (save::TakesImage(check.verdict)) {
        saveSize = uint16_t(document.Bytes().size());
        // The dialog's path is UTF-8 made from a QString; savPath keeps it a
        // character to each place, its last for the end.
        const QList<uint> characters = QString::fromStdString(path).toUcs4();
        if (size_t(characters.size()) >= std::size(savPath)) {
            pmsg->SetCaption(msg::kSavPathTooLong);
            return;
        }
        std::copy(characters.begin(), characters.end(), savPath);
        savPath[characters.size()] = U'\0';
    }
    for (uint8_t dex : check.listedDex) ComboBox1->Add(editor::SpeciesRowTextOfDex(*this, dex));
    if (check.verdict != save::LoadVerdict::Loaded) {
        pmsg->SetCaption(msg::SentenceOf(check.verdict));
        return;
    }
    ComboBox1->SetItemIndex(0);
    ComboBox1->SetEnabled(true);
    ShowMember(0);
    if (document.LastWriteUnfinished()) pmsg->SetCaption(msg::kSaveWriteUnfinished);
}
