// "Ulozit SAV": commit the member shown, stamp the party, write the save back.
#include <QString>

#include "core/Messages.h"
#include "core/Unit1.h"
#include "save/SaveStamp.h"
#include "ui/BusyCursor.h"

void TForm1::Button2Click(TObject*) {
    if (CommitMember(SelectedMember())) return;
    if (!save::StampPartyAndChecksum(SaveImage())) {
        pmsg->SetCaption(msg::kSaveBadSpecies);
        return;
    }
    // The image keeps its changes whatever happens, so the write can be tried again.
    const std::string path = QString::fromUcs4(savPath).toStdString();
    const file::SaveWriteResult written = WhileBusy([&] { return savOnDisk.Write(path, SaveImage()); });
    if (const char* sentence = msg::SentenceOf(written.outcome)) pmsg->SetCaption(sentence);
}
