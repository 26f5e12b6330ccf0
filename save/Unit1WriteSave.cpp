// "Ulozit SAV": commit the member shown, write the save back with the party stamped.
#include "core/Messages.h"
#include "core/Unit1.h"
#include "ui/BusyCursor.h"

void TForm1::Button2Click(TObject*) {
    if (CommitMember(SelectedMember())) return;
    // The image keeps its changes whatever happens, so the write can be tried again.
    switch (WhileBusy([&] { return document.Write({.stampParty = true}); })) {
        case save::WriteVerdict::Written: break;
        case save::WriteVerdict::BadPartySpecies: pmsg->SetCaption(msg::kSaveBadSpecies); break;
        case save::WriteVerdict::ChangedOnDisk: pmsg->SetCaption(msg::kSaveChangedOnDisk); break;
        case save::WriteVerdict::Failed: pmsg->SetCaption(msg::kSaveUnwritable); break;
    }
}
