#pragma once
#include <QTemporaryDir>
#include <array>
#include <optional>
#include <random>

#include "pc/Page.h"
#include "pc/SlotChoice.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QMenu;
class QMimeData;

class QGroupBox;

namespace pc {

class SlotButton;

// The party beside one box, with the Day Care: every slot shows its member,
// and members move between any two slots by drag and drop, by cut and
// paste, and by "Move to…". Several members picked (Ctrl or Shift with a
// click or the arrows, Ctrl+Space) move, are released or exported together.
class BoxesPage : public Page {
    Q_OBJECT
public:
    BoxesPage(Session& session, SlotChoice& choice, QWidget* parent = nullptr);
    void Refresh() override;

    // The box shown, counted from 0.
    int ShownBox() const { return shownBox_; }
    void ShowBox(int box);
    // Fills the box's slots with members; none for a box the file lacks.
    void ShowBoxMembers(int box, const std::optional<std::vector<save::Member>>& members);
    // The button of a slot, when it is on the page (its box drawn).
    SlotButton* ButtonOf(const save::MemberSlot& slot) const;
    void FocusSlot(const save::MemberSlot& slot);
    // The box shown turned to box, and said as BoxText says it.
    void TurnToBox(int box);
    // "Box 3 of 12, 7 members".
    QString BoxText(int box) const;
    // The note that the boxes were never formatted, while the page shows it,
    // the first time it is asked for since the save was opened or since the
    // boxes were formatted; empty otherwise. The page says it itself when
    // it is shown; the window adds it to what a load says.
    QString TakeUnheardNote();
    // A key pressed on the slot from, walking the grid: the arrows by row
    // and column, Home and End to the first and last slot, Page Up/Down to
    // the box before and after, Ctrl+Home/End to the first and last box.
    // False for a key that is no such walk.
    // With Shift, the walk picks every member from the anchor to where it
    // goes; without, it picks none.
    bool Walk(const save::MemberSlot& from, int key, Qt::KeyboardModifiers modifiers);
    // A click with Ctrl (or Ctrl+Space) adds the slot's member to those
    // picked, or takes it away; with Shift, picks every member from the
    // anchor to slot. The number picked is said.
    void Pick(const save::MemberSlot& slot, Qt::KeyboardModifiers modifiers);
    // The slots the member commands act on: the members picked, in the
    // page's order; else the chosen slot.
    std::vector<save::MemberSlot> Acting() const;

    // The member commands, on the chosen slot.
    void CutChosen();
    void PasteOnChosen();
    void MoveChosenTo();
    void ReleaseChosen();
    // A new member of a species and level in the chosen slot, or the first
    // empty one after the members of its place.
    void NewMemberInChosen();
    void ImportIntoChosen();
    void ExportChosen();
    // Every member of the box shown into another box, chosen from a list.
    void MoveShownBoxTo();
    // The menu of a slot, for a right click or the menu key: the member
    // commands on that slot. The caller shows it; it goes when closed.
    QMenu* MenuOf(const save::MemberSlot& slot);
    // A member from one slot to another (one that knows an HM move into the
    // Day Care only when the user says so to the question); a member file
    // into a slot.
    bool Move(const save::MemberSlot& from, const save::MemberSlot& to);
    // Several members into the list of to, after its members: one step.
    bool MoveSeveral(const std::vector<save::MemberSlot>& from, const save::MemberSlot& to);
    // The names a member file crossing the Japanese border needs, asked of
    // the user: none when they cancel or give a name the game cannot hold.
    std::optional<save::GivenNames> AskNames(const QString& path);
    bool Import(const QString& path, const save::MemberSlot& to);
    bool Export(const save::MemberSlot& from, const QString& path);
    // Each member of from into a member file of its own in folder, named as
    // a single export suggests, with a number added where a name is taken.
    bool ExportSeveral(const std::vector<save::MemberSlot>& from, const QString& folder);

signals:
    // Enter on a slot: show its member.
    void ShowMemberAsked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The page's group boxes and their slots, each made once; keys walks
    // the slots as a grid.
    QGroupBox* PartyBox(QObject* keys);
    QGroupBox* DaycareBox(QObject* keys);
    QGroupBox* PcBox(QObject* keys);
    // The slots show the member chosen, the ones picked and the one cut.
    void FollowTheChoice();
    // The box's slots are drawn four in a row, which a small screen holds.
    static constexpr int kBoxColumns = 4;
    // Where a walk by key goes from a slot of the party's column (the
    // party, then the Day Care), and from slot i of the box.
    std::optional<save::MemberSlot> ColumnStep(const save::MemberSlot& from, int key) const;
    std::optional<save::MemberSlot> BoxStep(int i, int key) const;
    SlotButton* NewSlot(const save::MemberSlot& slot);
    QMimeData* DragData(const save::MemberSlot& slot);
    // slot, or the first empty one after the list's members for an empty slot further on.
    save::MemberSlot Landing(const save::MemberSlot& slot) const;
    QString MemberName(const save::MemberSlot& slot) const;
    // The member's name as a file's, without ".pkm".
    QString FileNameOf(const save::MemberSlot& slot) const;
    // The members of the slots from anchor to slot, in the page's order:
    // the party, the Day Care, the box shown.
    std::vector<save::MemberSlot> MembersBetween(const save::MemberSlot& anchor, const save::MemberSlot& slot) const;
    std::vector<save::MemberSlot> PageOrder() const;
    void ShowPicks();
    void CutSeveral(const std::vector<save::MemberSlot>& several);
    void ReleaseSeveral(const std::vector<save::MemberSlot>& several);
    // "BULBASAUR IVY, BULBASAUR VENUS and 3 more".
    QString WhoList(const std::vector<save::MemberSlot>& several) const;
    void FillBoxChooser();
    // The box's slots laid out for a box of capacity members; the slots
    // past it hidden.
    void ArrangeBox(uint8_t capacity);

    SlotChoice& choice_;
    std::array<SlotButton*, save::kMostPartyCount> party_{};
    SlotButton* daycare_;
    std::array<SlotButton*, save::kMostBoxSlots> box_{};
    QGridLayout* boxGrid_;
    uint8_t arranged_ = 0;  // the capacity the box's slots are laid out for
    QComboBox* boxChooser_;
    QLabel* formatNote_;
    bool formatNoteHeard_ = false;
    int shownBox_ = 0;
    QTemporaryDir dragFolder_;
    // A new member's DVs, drawn as the game draws them.
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace pc
