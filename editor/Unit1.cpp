/*
 * Builds the editor's window. It lays out the controls, disables them, shows the opening banner,
 * copies the reference tables, and takes the party and Pokedex offsets from the international save
 * layout. BuildLayout must run first because ResetEditor and the banner use the controls it
 * creates. SelectedMember tells the buttons which party member to work on.
 */
#include "editor/Unit1.h"

#include <QCoreApplication>
#include <cstring>

#include "save/SaveLayout.h"

TForm1* Form1 = nullptr;

namespace {

// Shown until the first operation writes the message line.
constexpr const char* kBanner = "Nejdriv nahraj soubor SAV.";

}  // namespace

TForm1::TForm1(TComponent* owner) : TForm(owner), EditorState() {
    BuildLayout();
    ResetEditor();
    pmsg->SetCaption(kBanner);
    BuildReferenceTables();
    // Every offset comes from save::kInternational, the only layout the load accepts.
    partyCountOffset = save::kInternational.party;
    partyRecordsOffset = save::kInternational.PartyRecordAt(0);
    nicknamesOffset = save::kInternational.PartyNicknameAt(0);
    otNamesOffset = save::kInternational.PartyOtNameAt(0);
    dexOwnedOffset = save::kInternational.dexOwned;
    dexSeenOffset = save::kInternational.dexSeen;
    // With no member shown, SelectedMember returns 0.
    currentMember = kNoMemberShown;
    SetProgramDir();
}

void TForm1::SetProgramDir() {
    std::string folder = QCoreApplication::applicationDirPath().toStdString();
    // The buffer holds the folder with its terminating zero, and the file dialogs start in that
    // folder.
    programDir = std::make_unique<char[]>(folder.size() + 1);
    std::memcpy(programDir.get(), folder.c_str(), folder.size() + 1);
}

uint8_t TForm1::SelectedMember() const {
    int selected = ComboBox1->ItemIndex();
    // A chooser with no selection reports -1; that case and the no-member case both give member 0.
    return currentMember == kNoMemberShown || selected < 0 ? 0 : uint8_t(selected);
}
