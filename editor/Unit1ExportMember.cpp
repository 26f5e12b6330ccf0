// "Export": write the member shown to a member file.
#include "editor/Messages.h"
#include "editor/Unit1.h"
#include "save/PkmFileName.h"
#include "ui/BusyWork.h"

void TForm1::Button4Click(TObject*) {
    SavePKMN->SetInitialDir(programDir.get());
    if (!SavePKMN->Execute()) return;
    Button3->SetEnabled(false);
    Button4->SetEnabled(false);
    uint8_t slot = SelectedMember();
    // A refused entry stops the export with its message, and the user's
    // entries stay in the controls to be corrected.
    if (CommitMember(slot)) {
        Button3->SetEnabled(true);
        Button4->SetEnabled(true);
        return;
    }
    SavePKMN->SetFileName(save::WithPkmSuffix(SavePKMN->FileName()));
    const save::ExportOutcome written =
        WhileBusy([&] { return document.ExportMemberFile(save::MemberSlot::Party(slot), SavePKMN->FileName()); });
    if (written != save::ExportOutcome::Written) pmsg->SetCaption(msg::kPkmUnwritable);
    Button3->SetEnabled(true);
    Button4->SetEnabled(true);
    ShowMember(slot);
}
