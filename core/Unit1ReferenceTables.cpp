// Filling the choosers from the reference tables, and the species order toggle.
#include "core/ReferenceMaps.h"
#include "core/Unit1.h"

namespace {

// p runs through the rows in the order now shown, so the chooser's index equals the row.
void FillSpeciesChooser(TComboBox* chooser, const EditorState& state) {
    for (uint8_t p = 0; p < core::kSpeciesRowCount; ++p) chooser->Add(core::SpeciesItemText(state, p));
}

}  // namespace

// The reference maps must be built first, since both choosers are filled from the rows they set.
void TForm1::BuildReferenceTables() {
    core::BuildReferenceMaps(*this);
    FillSpeciesChooser(ComboBox2, *this);
    for (const auto& row : moveRows)
        for (TComboBox* chooser : MoveChoosers()) chooser->Add(row);
}

// Both controls stay disabled while the chooser is rebuilt. The selection is kept by its number:
// the number is read through the old order's map, and its row is found again through the new one
// after ApplySpeciesOrder.
void TForm1::CheckBox2Click(TObject*) {
    CheckBox2->SetEnabled(false);
    ComboBox2->SetEnabled(false);
    int selected = ComboBox2->ItemIndex();
    uint8_t kept = selected >= 0 ? speciesNumberOfRow[selected] : 0;
    ComboBox2->Clear();
    core::ApplySpeciesOrder(*this, CheckBox2->Checked());
    FillSpeciesChooser(ComboBox2, *this);
    // A kept number of 0 means nothing was selected, so the chooser is left with no selection.
    ComboBox2->SetItemIndex(kept != 0 ? speciesRowOfNumber[kept] : -1);
    ComboBox2->SetEnabled(true);
    CheckBox2->SetEnabled(true);
}
