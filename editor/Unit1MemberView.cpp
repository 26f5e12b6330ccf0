// Showing one member in the controls, and switching between members.
#include "editor/ReferenceMaps.h"
#include "game/SpeciesIndex.h"
#include "editor/Unit1.h"
#include "save/MemberView.h"

void TForm1::ShowMember(uint8_t member) {
    currentMember = member;
    shownEntries = save::ViewOfMember(PartyMember(member));
    const save::MemberEntries& view = shownEntries;
    ComboBox2->SetEnabled(true);
    ComboBox2->SetItemIndex(view.dex ? speciesRowOfNumber[*view.dex] : -1);
    Edit1->SetText(view.level);
    Edit2->SetText(view.maxHp);
    Edit3->SetText(view.attack);
    Edit4->SetText(view.defense);
    Edit5->SetText(view.speed);
    Edit6->SetText(view.special);
    Edit8->SetText(view.experience);
    Edit9->SetText(view.nickname);
    Edit10->SetText(view.otName);
    Edit7->SetText(view.otId);
    ShowMoves(view.moves);
    EnableEditor();
}

void TForm1::ShowMoves(const std::array<std::optional<uint8_t>, 4>& moves) {
    shownEntries.moves = moves;
    for (size_t k = 0; k < moves.size(); ++k) MoveChoosers()[k]->SetItemIndex(moveRowOfNumber[*moves[k]]);
}

save::Member TForm1::PartyMember(uint8_t member) const {
    return document.GetMember(save::MemberSlot::Party(member)).value_or(save::Member{});
}

void TForm1::ListMemberSpecies(uint8_t member) {
    if (uint8_t dex = game::kDexOfInternal[PartyMember(member).listedSpecies]; dex != 0)
        ComboBox1->SetItem(member, editor::SpeciesRowTextOfDex(*this, dex));
}

void TForm1::ComboBox1Change(TObject*) {
    if (currentMember != kNoMemberShown && CommitMember(currentMember)) {
        // The user stays on the member until the refused entry is corrected.
        ComboBox1->SetItemIndex(currentMember);
        return;
    }
    ShowMember(uint8_t(ComboBox1->ItemIndex()));
}
