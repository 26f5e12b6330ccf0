// Filling the choosers from the reference tables, and the species order toggle.
#include "editor/ReferenceMaps.h"
#include "editor/Unit1.h"

namespace {

void FillSpeciesChooser(TComboBox* chooser, const EditorState& state) {
    for (uint8_t p = 0; p < editor::kSpeciesRowCount; ++p) chooser->Add(editor::SpeciesItemText(state, p));
}

}  // namespace

void TForm1::BuildReferenceTables() {
    editor::BuildReferenceMaps(*this);
    FillSpeciesChooser(ComboBox2, *this);
    for (const auto& row : moveRows)
        for (TComboBox* chooser : MoveChoosers()) chooser->Add(row);
}

void TForm1::CheckBox2Click(TObject*) {
    CheckBox2->SetEnabled(false);
    ComboBox2->SetEnabled(false);
    int selected = ComboBox2->ItemIndex();
    uint8_t kept = selected >= 0 ? speciesNumberOfRow[selected] : 0;
    ComboBox2->Clear();
    editor::ApplySpeciesOrder(*this, CheckBox2->Checked());
    FillSpeciesChooser(ComboBox2, *this);
    ComboBox2->SetItemIndex(kept != 0 ? speciesRowOfNumber[kept] : -1);
    ComboBox2->SetEnabled(true);
    CheckBox2->SetEnabled(true);
}
