// "Ulozit SAV": commit the member shown, write the save back with the party stamped.
#include "editor/Messages.h"
#include "editor/Unit1.h"
#include "ui/BusyWork.h"

void TForm1::Button2Click(TObject*) {
    if (CommitMember(SelectedMember())) return;
    // The image keeps its changes whatever happens, so the write can be tried again.
    const save::WriteResult written = WhileBusy([&] { return document.Write({.stampParty = true, .stampRefusedChecksum = true, .writeWhereTheGameSeesNoSave = true}); });
    if (written.refusal == save::WriteRefusal::BadPartySpecies) pmsg->SetCaption(msg::kSaveBadSpecies);
    else if (const char* sentence = msg::SentenceOf(written.disk.outcome)) pmsg->SetCaption(sentence);
    // The line stays empty, and a blind player hears that the save was written.
    else if (written.refusal == save::WriteRefusal::None) pmsg->Announce(msg::kSaveWritten);
}
