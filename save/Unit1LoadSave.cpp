// "Nahrat SAV": read a save whole, list its party, show member 0.
#include <QList>
#include <QString>
#include <algorithm>
#include <cstring>

#include "core/Messages.h"
#include "core/ReferenceMaps.h"
#include "core/Unit1.h"
#include "file/WriteUnderWay.h"
#include "save/LoadCheck.h"
#include "save/SaveLayout.h"
#include "ui/BusyCursor.h"

void TForm1::Button1Click(TObject*) {
    OpenSAV->SetInitialDir(programDir.get());
    if (!OpenSAV->Execute()) return;
    ResetEditor();
    pmsg->SetCaption("");

    const std::string& path = OpenSAV->FileName();
    file::FileReadResult read = WhileBusy([&] { return file::ReadBoundedFile(path, save::kMinSaveSize, save::kMaxSaveSize); });
    save::LoadCheck check = save::CheckLoad(read.status, read.bytes, path);
    if (save::TakesImage(check.verdict)) {
        std::memcpy(saveImage, read.bytes.data(), read.bytes.size());
        saveSize = uint16_t(read.bytes.size());
    }
    if (save::TakesPath(check.verdict)) {
        savOnDisk.Loaded(read.bytes);
        // The dialog's path is UTF-8 made from a QString, so it has as many
        // characters as the check counted; the bound only keeps the array's.
        const QList<uint> characters = QString::fromStdString(path).toUcs4();
        const size_t kept = std::min(size_t(characters.size()), std::size(savPath) - 1);
        std::copy_n(characters.begin(), kept, savPath);
        savPath[kept] = U'\0';
    }
    for (uint8_t dex : check.listedDex) ComboBox1->Add(core::SpeciesRowTextOfDex(*this, dex));
    if (check.verdict != save::LoadVerdict::Loaded) {
        pmsg->SetCaption(msg::SentenceOf(check.verdict));
        return;
    }
    ComboBox1->SetItemIndex(0);
    ComboBox1->SetEnabled(true);
    ShowMember(0);
    // A write killed or failed half-way may have left the save torn; the
    // newest backup holds what it held before.
    if (WhileBusy([&] { return file::LastWriteUnfinished(path, read.bytes).has_value(); }))
        pmsg->SetCaption(msg::kSaveWriteUnfinished);
}
