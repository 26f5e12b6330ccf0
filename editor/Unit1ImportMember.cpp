// "Import": put a member file into the party slot shown.
#include "editor/Messages.h"
#include "editor/Unit1.h"
#include "save/MemberFileRead.h"
#include "ui/BusyWork.h"

void TForm1::Button3Click(TObject*) {
    OpenPKMN->SetInitialDir(programDir.get());
    if (!OpenPKMN->Execute()) return;
    Button3->SetEnabled(false);
    Button4->SetEnabled(false);
    // Clears any old sentence before the read, so the line shows only this import's result.
    pmsg->SetCaption("");

    const save::DecodeResult decoded = WhileBusy([&] { return save::ReadMemberFile(OpenPKMN->FileName()); });
    // If the check fails, the save image is left untouched and the buttons are turned back on.
    if (decoded.check != save::MemberFileCheck::Ok) {
        pmsg->SetCaption(msg::SentenceOf(decoded.check));
        Button3->SetEnabled(true);
        Button4->SetEnabled(true);
        return;
    }
    uint8_t slot = SelectedMember();
    // The member goes to the selected slot, and then the party chooser entry and the controls are
    // refreshed from the save.
    document.ImportAsIs(slot, decoded.member);
    ListMemberSpecies(slot);
    ShowMember(slot);
}
