// Taking the member controls into the save image.
#include "editor/Messages.h"
#include "editor/Unit1.h"
#include "save/LevelExperienceAgreement.h"
#include "save/MemberView.h"

bool TForm1::CommitMember(uint8_t member) {
    // Cleared first so that an accepted commit leaves no old sentence on the line.
    pmsg->SetCaption("");
    // shownEntries carries the texts the editor itself put into the controls, next to what the
    // controls hold now.
    save::CommitVerdict verdict = document.CommitEntries(member, EnteredMember(), shownEntries);
    // Refreshed whatever the verdict, so the party chooser entry follows the species the save now
    // holds.
    ListMemberSpecies(member);
    // The moves now stand packed, with their PP; choosers left in the old
    // order would look like moves changed to the next commit.
    if (save::TookMoves(verdict)) ShowMoves(save::ViewOfMember(PartyMember(member)).moves);
    // false means accepted; callers such as Button4Click stop on true.
    if (verdict == save::CommitVerdict::Accepted) return false;
    pmsg->SetCaption(msg::SentenceOf(verdict));
    return true;
}

void TForm1::Edit1Exit(TObject*) {
    const save::MemberEntries entered = EnteredMember();
    const save::MemberEntries agreed = save::AgreeLevelAndExperience(entered, shownEntries);
    // Storing the agreed text in shownEntries as well marks it as the editor's text, not the
    // user's.
    if (agreed.level != entered.level) Edit1->SetText(shownEntries.level = agreed.level);
    if (agreed.experience != entered.experience) Edit8->SetText(shownEntries.experience = agreed.experience);
}

save::MemberEntries TForm1::EnteredMember() const {
    save::MemberEntries entered;
    entered.level = Edit1->Text();
    entered.maxHp = Edit2->Text();
    entered.attack = Edit3->Text();
    entered.defense = Edit4->Text();
    entered.speed = Edit5->Text();
    entered.special = Edit6->Text();
    entered.otId = Edit7->Text();
    entered.experience = Edit8->Text();
    entered.nickname = Edit9->Text();
    entered.otName = Edit10->Text();
    // speciesNumberOfRow turns the position into a dex in the current order; with no selection,
    // entered.dex keeps its default.
    if (int row = ComboBox2->ItemIndex(); row >= 0) entered.dex = speciesNumberOfRow[row];
    for (size_t k = 0; k < entered.moves.size(); ++k)
        if (int row = MoveChoosers()[k]->ItemIndex(); row >= 0) entered.moves[k] = moveNumberOfRow[row];
    return entered;
}
