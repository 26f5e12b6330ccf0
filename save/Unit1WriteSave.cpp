// "Ulozit SAV": commit the member shown, stamp the party, write the save back.
#include <QString>

#include "core/Messages.h"
#include "core/Unit1.h"
#include "save/SafeFileWrite.h"
#include "save/SaveStamp.h"
#include "ui/BusyCursor.h"

void TForm1::Button2Click(TObject*) {
    if (CommitMember(SelectedMember())) return;
    if (!save::StampPartyAndChecksum(SaveImage())) {
        pmsg->SetCaption(msg::kSaveBadSpecies);
        return;
    }
    // The image keeps its changes either way, so a failed write can be tried again.
    const std::string path = QString::fromUcs4(savPath).toStdString();
    if (!WhileBusy([&] { return WriteFileSafely(path, saveImage, saveSize); }))
        pmsg->SetCaption(msg::kSaveUnwritable);
}
