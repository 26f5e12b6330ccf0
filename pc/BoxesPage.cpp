/*
 * Drives the Party and boxes page: slot buttons for the party, the Day Care and one PC box grid,
 * all drawn from the session's document. The buttons share a SlotChoice holding the chosen slot,
 * the picked slots with their anchor, and the cut. Mouse, menu and key actions (keys through the
 * SlotKeys filter) act on Acting(), which is the picks in page order or else the chosen slot
 * alone. Each edit goes through Change with an undo name, and Said reports it. Refresh and
 * ShowBoxMembers redraw from the document, and the box buttons are re-pointed at whichever box is
 * shown.
 */
#include "pc/BoxesPage.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSignalBlocker>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

#include "pc/LastFolder.h"
#include "pc/MemberNamesDialog.h"
#include "pc/NewMemberDialog.h"
#include "pc/PlaceChooser.h"
#include "pc/SlotButton.h"
#include "pc/SlotNames.h"
#include "pc/RefusalWording.h"
#include "save/DaycareTransfer.h"
#include "save/GameText.h"
#include "save/MemberFields.h"
#include "save/MemberFileRead.h"
#include "save/NameText.h"
#include "save/NameLookup.h"
#include "save/PkmFileName.h"
#include "ui/ChooserWidget.h"

namespace pc {

namespace {

using Place = save::MemberSlot::Place;

// The keys on a slot: Enter asks for its member; the arrows, Home, End
// and Page Up/Down walk the party and the box as the grid they are drawn;
// Ctrl+Space picks the slot's member or takes it away.
class SlotKeys : public QObject {
public:
    // The page owns the filter as a QObject child, and every slot button has it installed.
    explicit SlotKeys(BoxesPage* page) : QObject(page), page_(page) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // The keypad modifier is dropped, so keypad Enter and the keypad arrows act as the main
        // keys do.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (modifiers == Qt::NoModifier && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            emit page_->ShowMemberAsked();
            return true;
        }
        auto* slot = qobject_cast<SlotButton*>(watched);
        // Ctrl+Space goes to Pick with Control alone, so it toggles the one slot instead of making
        // a Shift range.
        if (slot && modifiers == Qt::ControlModifier && key->key() == Qt::Key_Space) {
            page_->Pick(slot->Slot(), modifiers);
            return true;
        }
        // Keys Walk does not handle give false and reach the button as usual.
        return slot && page_->Walk(slot->Slot(), key->key(), modifiers);
    }

private:
    BoxesPage* page_;
};

}  // namespace

// One filter serves every slot; the party and Day Care column takes one share of the width and the
// box three.
BoxesPage::BoxesPage(Session& session, SlotChoice& choice, QWidget* parent) : Page(session, parent), choice_(choice) {
    auto* keys = new SlotKeys(this);
    auto* left = new QVBoxLayout;
    left->addWidget(PartyBox(keys), 1);
    left->addWidget(DaycareBox(keys));
    QGroupBox* boxGroup = PcBox(keys);

    auto* inner = new QWidget;
    auto* columns = new QHBoxLayout(inner);
    columns->addLayout(left, 1);
    columns->addWidget(boxGroup, 3);
    FillScrolled(this, inner);
    // The connections come last, as they need the chooser and every slot button to exist.
    FollowTheChoice();
}

void BoxesPage::FollowTheChoice() {
    // An index of -1, as when the chooser is emptied, shows no box.
    connect(boxChooser_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) ShowBox(index);
    });
    // The picks are redrawn wherever they change.
    connect(&choice_, &SlotChoice::PickedChanged, this, &BoxesPage::ShowPicks);
    // The slots picked name the members there as they were.
    connect(&session_, &Session::Changed, this, [this] { choice_.SetPicked({}); });
    // The chosen highlight goes to whichever button now matches; every button is compared, since
    // the previous one is not kept.
    connect(&choice_, &SlotChoice::ChosenChanged, this, [this] {
        for (SlotButton* b : party_) b->SetChosen(b->Slot() == choice_.Chosen());
        for (SlotButton* b : box_) b->SetChosen(b->Slot() == choice_.Chosen());
        daycare_->SetChosen(daycare_->Slot() == choice_.Chosen());
    });
    // A cut belongs to the save it was made in.
    connect(&session_, &Session::Opened, this, [this] {
        choice_.SetCut({});
        // A newly opened save may say its boxes note again.
        formatNoteHeard_ = false;
    });
    connect(&choice_, &SlotChoice::CutChanged, this, [this] {
        for (SlotButton* b : party_) b->SetCut(choice_.IsCut(b->Slot()));
        for (SlotButton* b : box_) b->SetCut(choice_.IsCut(b->Slot()));
        daycare_->SetCut(choice_.IsCut(daycare_->Slot()));
    });
}

QGroupBox* BoxesPage::PartyBox(QObject* keys) {
    auto* partyBox = new QGroupBox(tr("Party"));
    auto* partyColumn = new QVBoxLayout(partyBox);
    // Button i of the column is party place i, whether or not a member is there.
    for (uint8_t i = 0; i < party_.size(); ++i) {
        party_[i] = NewSlot(save::MemberSlot::Party(i));
        party_[i]->installEventFilter(keys);
        partyColumn->addWidget(party_[i]);
    }
    partyColumn->addStretch();
    return partyBox;
}

QGroupBox* BoxesPage::DaycareBox(QObject* keys) {
    auto* daycareBox = new QGroupBox(tr("Day Care"));
    auto* daycareColumn = new QVBoxLayout(daycareBox);
    daycare_ = NewSlot(save::MemberSlot::Daycare());
    daycare_->installEventFilter(keys);
    daycareColumn->addWidget(daycare_);
    return daycareBox;
}

QGroupBox* BoxesPage::PcBox(QObject* keys) {
    auto* boxGroup = new QGroupBox(tr("PC box"));
    auto* boxColumn = new QVBoxLayout(boxGroup);
    auto* chooserRow = new QHBoxLayout;
    boxChooser_ = new ChooserWidget(this);
    auto* chooserLabel = new QLabel(tr("&Box"));
    chooserLabel->setBuddy(boxChooser_);
    boxChooser_->setAccessibleName(Spoken(chooserLabel->text()));
    chooserRow->addWidget(chooserLabel);
    chooserRow->addWidget(boxChooser_, 1);
    auto* moveAll = new QPushButton(tr("Move all to another box…"));
    moveAll->setAccessibleName(moveAll->text());
    // Acts on the box shown at the moment of the click.
    connect(moveAll, &QPushButton::clicked, this, &BoxesPage::MoveShownBoxTo);
    chooserRow->addWidget(moveAll);
    boxColumn->addLayout(chooserRow);
    // Shown only while the document's boxes are not formatted, as Refresh decides.
    formatNote_ = new QLabel(tr("You have not changed boxes in the game yet. At the first change the game empties "
                                "every box but the current one, so they are shown empty, as it will make them. A "
                                "member put into another box here is kept: the boxes are formatted first, as the "
                                "game would."));
    formatNote_->setWordWrap(true);
    boxColumn->addWidget(formatNote_);
    boxGrid_ = new QGridLayout;
    boxColumn->addLayout(boxGrid_);
    // Every slot either layout's box has belongs to the box's group, laid
    // out or hidden as the save's layout has it.
    for (uint8_t i = 0; i < box_.size(); ++i) {
        // Each is created pointing at box 0, and ShowBoxMembers re-points it at the box shown.
        box_[i] = NewSlot(save::MemberSlot::Box(0, i));
        box_[i]->setParent(boxGroup);
        box_[i]->installEventFilter(keys);
    }
    // Lays out as many slots as the open document's layout gives a box.
    ArrangeBox(session_.Document().Layout().boxCapacity);
    boxColumn->addStretch();
    return boxGroup;
}

SlotButton* BoxesPage::NewSlot(const save::MemberSlot& slot) {
    auto* button = new SlotButton(slot);
    // A drag asks the page for its data, so it carries the picks when the dragged slot is one of
    // them.
    button->SetDragData([this](const save::MemberSlot& s) { return DragData(s); });
    connect(button, &SlotButton::Chosen, &choice_, &SlotChoice::Choose);
    connect(button, &SlotButton::ShowAsked, this, [this] { emit ShowMemberAsked(); });
    connect(button, &SlotButton::MenuAsked, this, [this](const save::MemberSlot& s, const QPoint& at) {
        MenuOf(s)->popup(at);
    });
    connect(button, &SlotButton::PickAsked, this, &BoxesPage::Pick);
    connect(button, &QAbstractButton::clicked, this, [this, button] {
        // A plain click chooses the slot and drops any picks, as a plain arrow key does.
        choice_.Choose(button->Slot());
        choice_.SetPicked({});
    });
    connect(button, &SlotButton::MembersDropped, this,
            [this](const std::vector<save::MemberSlot>& from, const save::MemberSlot& to) {
                // One slot dropped goes through Move, with its Day Care question and landing, and
                // several go through MoveSeveral.
                if (from.size() == 1) Move(from.front(), to);
                else MoveSeveral(from, to);
            });
    // A file dropped on a slot is imported there, at the slot Landing gives.
    connect(button, &SlotButton::FileDropped, this,
            [this](const QString& path, const save::MemberSlot& to) { Import(path, to); });
    return button;
}

void BoxesPage::ArrangeBox(uint8_t capacity) {
    // An unchanged capacity leaves the grid as it is, so redraws within one layout do no layout
    // work.
    if (capacity == arranged_) return;
    arranged_ = capacity;
    // Four columns, which a small screen holds, and as many rows as the box
    // needs, in the order the game lists it: 5 rows for 20, 8 for 30.
    for (uint8_t i = 0; i < box_.size(); ++i) {
        boxGrid_->removeWidget(box_[i]);
        // At four columns, slot 13 sits in row 3, column 1; slots at or past capacity leave the
        // grid.
        if (i < capacity) boxGrid_->addWidget(box_[i], i / kBoxColumns, i % kBoxColumns);
        // Hidden slots stay children of the box group, ready for a layout with larger boxes.
        box_[i]->setVisible(i < capacity);
    }
}

bool BoxesPage::Walk(const save::MemberSlot& from, int key, Qt::KeyboardModifiers modifiers) {
    const int boxes = session_.Document().Layout().boxCount;
    if (modifiers == Qt::ControlModifier) {
        if (key != Qt::Key_Home && key != Qt::Key_End) return false;
        // Ctrl+Home and Ctrl+End turn to the first and last box; other Ctrl keys pass on.
        TurnToBox(key == Qt::Key_Home ? 0 : boxes - 1);
        return true;
    }
    // Alt and any other combination are not the page's keys.
    if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier) return false;
    if (modifiers == Qt::NoModifier && (key == Qt::Key_PageUp || key == Qt::Key_PageDown)) {
        // Page Up adds boxCount − 1, which modulo the count is one box back with a wrap: with 12
        // boxes, box 0 goes to 11, and Page Down from 11 goes to 0.
        TurnToBox((shownBox_ + (key == Qt::Key_PageUp ? boxes - 1 : 1)) % boxes);
        return true;
    }
    // Box slots step within the grid; party and Day Care slots step within their column or out to
    // the box.
    const std::optional<save::MemberSlot> to = from.place == Place::Box ? BoxStep(from.index, key) : ColumnStep(from, key);
    // A key that neither step knows passes on.
    if (!to) return false;
    if (modifiers == Qt::ShiftModifier) {
        // Shift with a step extends the picked range to the slot reached.
        Pick(*to, modifiers);
        return true;
    }
    FocusSlot(*to);
    // A plain step chooses the slot and drops the picks.
    choice_.SetPicked({});
    return true;
}

std::vector<save::MemberSlot> BoxesPage::PageOrder() const {
    // Party slots, then the Day Care, then the laid-out slots of the shown box: the order a Shift
    // range runs over.
    std::vector<save::MemberSlot> order;
    for (const SlotButton* b : party_) order.push_back(b->Slot());
    order.push_back(daycare_->Slot());
    for (uint8_t i = 0; i < arranged_; ++i) order.push_back(box_[i]->Slot());
    return order;
}

std::vector<save::MemberSlot> BoxesPage::MembersBetween(const save::MemberSlot& anchor, const save::MemberSlot& slot) const {
    const std::vector<save::MemberSlot> order = PageOrder();
    const auto to = std::find(order.begin(), order.end(), slot);
    auto from = std::find(order.begin(), order.end(), anchor);
    // A slot not on the page gives no range.
    if (to == order.end()) return {};
    // An anchor off the page, such as one in a box no longer shown, starts the range at the slot
    // itself.
    if (from == order.end()) from = to;
    std::vector<save::MemberSlot> members;
    // Both ends are included, whichever comes first, and empty slots between are left out.
    for (auto it = std::min(from, to); it <= std::max(from, to); ++it)
        if (session_.Document().GetMember(*it)) members.push_back(*it);
    return members;
}

void BoxesPage::Pick(const save::MemberSlot& slot, Qt::KeyboardModifiers modifiers) {
    const save::SaveDocument& d = session_.Document();
    // The first pick starts from the slot chosen before it.
    const bool first = choice_.Picked().empty();
    // The anchor is taken from the chosen slot only when nothing is picked yet; later picks keep
    // or move it.
    if (first) choice_.SetAnchor(choice_.Chosen());
    std::vector<save::MemberSlot> picked = choice_.Picked();
    if (modifiers & Qt::ShiftModifier) {
        // Shift replaces the picks with every member from the anchor to the slot.
        picked = MembersBetween(choice_.Anchor(), slot);
    } else {
        // On a first Ctrl pick of another slot, the chosen member joins too, so choosing one
        // member and Ctrl-picking a second picks both.
        if (first && !(choice_.Chosen() == slot) && d.GetMember(choice_.Chosen())) picked.push_back(choice_.Chosen());
        const auto at = std::find(picked.begin(), picked.end(), slot);
        // A slot already picked is dropped, and an empty slot is never added.
        if (at != picked.end()) picked.erase(at);
        else if (d.GetMember(slot)) picked.push_back(slot);
        // Without Shift, the anchor follows the last Ctrl pick, where a later Shift range starts.
        choice_.SetAnchor(slot);
    }
    // FocusSlot also makes the slot the chosen one.
    FocusSlot(slot);
    choice_.SetPicked(picked);
    emit Said(tr("%n member(s) chosen", nullptr, int(picked.size())), Tone::Hint);
}

std::vector<save::MemberSlot> BoxesPage::Acting() const {
    std::vector<save::MemberSlot> several = choice_.Picked();
    // With nothing picked, the chosen slot acts alone, even when it is empty, so callers check for
    // a member.
    if (several.empty()) return {choice_.Chosen()};
    // The party, the Day Care, then the boxes in order, as the page shows them.
    auto rank = [](const save::MemberSlot& s) {
        // Party ranks 0, the Day Care 1 and a box 2, then box number and index decide, so a pick
        // in box 2, slot 0 comes after box 1, slot 19.
        return std::tuple(s.place == Place::Party ? 0 : s.place == Place::Daycare ? 1 : 2, s.box, s.index);
    };
    std::sort(several.begin(), several.end(), [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
    return several;
}

void BoxesPage::ShowPicks() {
    for (SlotButton* b : party_) b->SetPicked(choice_.IsPicked(b->Slot()));
    for (SlotButton* b : box_) b->SetPicked(choice_.IsPicked(b->Slot()));
    daycare_->SetPicked(choice_.IsPicked(daycare_->Slot()));
}

std::optional<save::MemberSlot> BoxesPage::ColumnStep(const save::MemberSlot& from, int key) const {
    // The party and the Day Care below it are one column.
    const int last = int(party_.size());
    // The Day Care counts as the row after the last party button: with six party buttons, it is
    // row 6.
    const int i = from.place == Place::Daycare ? last : from.index;
    auto at = [last](int k) {
        // Rows below 0 clamp to the first party slot and rows from last on to the Day Care, so Up
        // at the top and Down at the bottom stay put.
        return k >= last ? save::MemberSlot::Daycare() : save::MemberSlot::Party(uint8_t(std::max(k, 0)));
    };
    switch (key) {
        case Qt::Key_Up: return at(i - 1);
        case Qt::Key_Down: return at(std::min(i + 1, last));
        case Qt::Key_Home: return at(0);
        case Qt::Key_End: return at(last);
        // Left from this column has nowhere to go, so it stays on the slot and still takes the
        // key.
        case Qt::Key_Left: return from;
        // Right, into the box's row beside the slot.
        case Qt::Key_Right: {
            // The rows the grid has: 20 slots at four columns give 5, and 30 give 8.
            const int rows = (arranged_ + kBoxColumns - 1) / kBoxColumns;
            // The target is the first slot of the same row, or of the last row when the column
            // reaches lower: party row 5 beside a 5-row box goes to row 4, slot 16.
            return save::MemberSlot::Box(uint8_t(shownBox_), uint8_t(std::min(i, rows - 1) * kBoxColumns));
        }
        default: return std::nullopt;
    }
}

std::optional<save::MemberSlot> BoxesPage::BoxStep(int i, int key) const {
    // The index of the last laid-out slot, where Down, Right and End stop.
    const int last = arranged_ - 1;
    auto box = [this](int k) { return save::MemberSlot::Box(uint8_t(shownBox_), uint8_t(k)); };
    switch (key) {
        // Up from the top row stays put.
        case Qt::Key_Up: return box(i >= kBoxColumns ? i - kBoxColumns : i);
        // Down stays put when the row below has no slot in that column, as in a short last row.
        case Qt::Key_Down: return box(i + kBoxColumns <= last ? i + kBoxColumns : i);
        // Right runs on into the next row's first slot, since slots are numbered row by row.
        case Qt::Key_Right: return box(std::min(i + 1, last));
        case Qt::Key_Home: return box(0);
        case Qt::Key_End: return box(last);
        // Left from the first column, out to the party slot of that row.
        case Qt::Key_Left:
            // A slot in the first column goes left to the party slot of its row, clamped to the
            // last party button: at four columns, slot 28 is row 7, which becomes party slot 5
            // with six party buttons.
            return i % kBoxColumns == 0 ? save::MemberSlot::Party(uint8_t(std::min(i / kBoxColumns, int(party_.size()) - 1)))
                                        : box(i - 1);
        default: return std::nullopt;
    }
}

QString BoxesPage::BoxText(int box) const {
    const save::SaveDocument& d = session_.Document();
    const auto members = d.GetBox(uint8_t(box));
    const QString which = tr("Box %1 of %2").arg(box + 1).arg(d.Layout().boxCount);
    // A box absent from the file is said as such, without a count.
    if (!members) return tr("%1, not in this file").arg(which);
    return tr("%1, %n member(s)", nullptr, int(members->size())).arg(which);
}

QString BoxesPage::TakeUnheardNote() {
    // Gives nothing when the note was already said, with no save open, while the page is hidden,
    // or once the boxes are formatted.
    if (formatNoteHeard_ || !session_.IsOpen() || !isVisible() || session_.Document().BoxesFormatted()) return {};
    // Marked heard as it is taken, so later calls give nothing until Opened or a formatted Refresh
    // resets it.
    formatNoteHeard_ = true;
    return formatNote_->text();
}

void BoxesPage::showEvent(QShowEvent* event) {
    Page::showEvent(event);
    // Said once the action that showed the page is done, so that a load
    // that showed it can say the note with what it says itself.
    QMetaObject::invokeMethod(this, [this] {
        // The note is said only if TakeUnheardNote still gives it when the queued call runs.
        if (const QString note = TakeUnheardNote(); !note.isEmpty()) emit Said(note, Tone::Hint);
    }, Qt::QueuedConnection);
}

void BoxesPage::TurnToBox(int box) {
    // A turn out of range, or with no save open, does nothing.
    if (!session_.IsOpen() || box < 0 || box >= session_.Document().Layout().boxCount) return;
    // The keyboard, on a slot of the box, stays on that slot of the next,
    // which a screen reader then reads after the box.
    const auto* focus = qobject_cast<const SlotButton*>(QApplication::focusWidget());
    // Only a focused slot button of this page's box grid counts, so focus elsewhere stays where it
    // is.
    const bool onBox = focus && isAncestorOf(focus) && focus->Slot().place == Place::Box;
    const uint8_t index = onBox ? focus->Slot().index : 0;
    ShowBox(box);
    // Focus lands on the same index in the new box.
    if (onBox) FocusSlot(save::MemberSlot::Box(uint8_t(box), index));
    // The box is said after the focus has moved.
    emit Said(BoxText(box), Tone::Hint);
}

void BoxesPage::FillBoxChooser() {
    const save::SaveDocument& d = session_.Document();
    // Signals are blocked while items are renamed and the current index set, so refilling does not
    // call ShowBox through the chooser's connection.
    const QSignalBlocker quiet(boxChooser_);
    const uint8_t boxes = d.Layout().boxCount;
    while (boxChooser_->count() > boxes) boxChooser_->removeItem(boxChooser_->count() - 1);
    // Items were trimmed above and are added here to match the layout's box count, then all are
    // renamed, since a save of another layout changes the count.
    for (int b = boxChooser_->count(); b < boxes; ++b) boxChooser_->addItem(QString());
    for (uint8_t b = 0; b < boxes; ++b) {
        const auto members = d.GetBox(b);
        QString text = members ? tr("Box %1 (%2 of %3)").arg(b + 1).arg(members->size()).arg(d.Layout().boxCapacity)
                               : tr("Box %1 (not in this file)").arg(b + 1);
        // The current box is marked, as in the All boxes list.
        if (b == d.CurrentBox()) text = tr("%1, current").arg(text);
        boxChooser_->setItemText(b, text);
    }
    // The chooser follows shownBox_, which Refresh has already brought into range.
    boxChooser_->setCurrentIndex(shownBox_);
}

void BoxesPage::Refresh() {
    const save::SaveDocument& d = session_.Document();
    const game::Language language = LanguageOf(d);
    const std::vector<save::Member> party = d.GetParty();
    for (uint8_t i = 0; i < party_.size(); ++i) {
        // Party buttons past the party's size show an empty slot.
        party_[i]->Show(i < party.size() ? std::optional(party[i]) : std::nullopt, language);
        party_[i]->SetChosen(party_[i]->Slot() == choice_.Chosen());
    }
    daycare_->Show(d.GetDaycare(), language);
    daycare_->SetChosen(daycare_->Slot() == choice_.Chosen());
    // Bytes of the other layout put back (a backup of the other games)
    // may have fewer boxes than the one shown.
    if (shownBox_ >= d.Layout().boxCount) shownBox_ = d.CurrentBox() < d.Layout().boxCount ? d.CurrentBox() : 0;
    FillBoxChooser();
    formatNote_->setVisible(!d.BoxesFormatted());
    // Boxes never formatted again (an undo) are news again.
    if (d.BoxesFormatted()) formatNoteHeard_ = false;
    // The shown box is redrawn last, once shownBox_ is in range.
    ShowBoxMembers(shownBox_, d.GetBox(uint8_t(shownBox_)));
}

void BoxesPage::ShowBoxMembers(int box, const std::optional<std::vector<save::Member>>& members) {
    const save::SaveDocument& d = session_.Document();
    // The grid is rearranged first when a document of another layout changed the capacity, so
    // arranged_ is current below.
    ArrangeBox(d.Layout().boxCapacity);
    const game::Language language = LanguageOf(d);
    // The slots past the box's capacity are hidden: a name given them would
    // only tell a screen reader of controls it cannot reach.
    for (uint8_t i = 0; i < arranged_; ++i) {
        // Each button now names its slot in this box, which ButtonOf and the highlights compare
        // against.
        box_[i]->SetSlot(save::MemberSlot::Box(uint8_t(box), i));
        // A box absent from the file disables every one of its slots.
        box_[i]->setEnabled(members.has_value());
        // Slots past the box's members show empty.
        box_[i]->Show(members && i < members->size() ? std::optional((*members)[i]) : std::nullopt, language);
        box_[i]->SetChosen(box_[i]->Slot() == choice_.Chosen());
        box_[i]->SetPicked(choice_.IsPicked(box_[i]->Slot()));
        box_[i]->SetCut(choice_.IsCut(box_[i]->Slot()));
    }
}

void BoxesPage::ShowBox(int box) {
    // A box outside the layout leaves everything as it was.
    if (box < 0 || box >= session_.Document().Layout().boxCount) return;
    // Recorded before the checks below, so a later Refresh or show draws this box.
    shownBox_ = box;
    if (!session_.IsOpen()) return;
    // Behind another page, the drawing waits until the page is shown.
    if (OutOfSight()) return RefreshWhenShown();
    {
        // The chooser moves without firing its own connection, which would call ShowBox again.
        const QSignalBlocker quiet(boxChooser_);
        boxChooser_->setCurrentIndex(box);
    }
    ShowBoxMembers(box, session_.Document().GetBox(uint8_t(box)));
}

SlotButton* BoxesPage::ButtonOf(const save::MemberSlot& slot) const {
    switch (slot.place) {
        // A party index past the buttons has no button.
        case Place::Party: return slot.index < party_.size() ? party_[slot.index] : nullptr;
        case Place::Daycare: return daycare_;
        // A slot of the box the page last drew: behind another page, a box
        // turned to is drawn when the page is shown.
        case Place::Box:
            return slot.index < arranged_ && box_[slot.index]->Slot() == slot ? box_[slot.index] : nullptr;
    }
    return nullptr;
}

void BoxesPage::FocusSlot(const save::MemberSlot& slot) {
    // A box slot first turns the grid to its box, so that the button found below is the slot's
    // own.
    if (slot.place == Place::Box) ShowBox(slot.box);
    // The slot is chosen even when it has no button to focus.
    choice_.Choose(slot);
    SlotButton* button = ButtonOf(slot);
    if (!button) return;
    button->setFocus(Qt::OtherFocusReason);
    // On a screen too small for the page, the page scrolls to the slot the
    // keyboard walked to, as it does for one reached by Tab.
    for (QWidget* w = button->parentWidget(); w; w = w->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(w)) {
            // Only the innermost scroll area is asked to show the button.
            area->ensureWidgetVisible(button);
            break;
        }
}

QString BoxesPage::MemberName(const save::MemberSlot& slot) const {
    const auto member = session_.Document().GetMember(slot);
    // An empty slot is named by its place instead.
    return member ? NicknameText(*member, LanguageOf(session_.Document())) : PlaceText(slot);
}

save::MemberSlot BoxesPage::Landing(const save::MemberSlot& slot) const {
    // The slot the document would actually fill, or the slot itself when LandingOf gives nothing.
    return session_.Document().LandingOf(slot).value_or(slot);
}

bool BoxesPage::Move(const save::MemberSlot& from, const save::MemberSlot& to) {
    // Where the member would land for this target; a target with no landing is used as it is.
    const save::MemberSlot target = session_.Document().LandingOf(from, to).value_or(to);
    // A member put back where it is moves nowhere, and nothing is said.
    if (target == from) {
        choice_.SetCut({});
        return true;
    }
    // The undo step's name, built before the change while the member is still in its old place.
    const QString step = tr("move %1 from %2 to %3").arg(MemberName(from), PlaceText(from), PlaceText(target));
    // Read before the move, so the messages name the member that moved.
    const auto member = session_.Document().GetMember(from);
    // One edit per answer about HM moves: refused first, made only after the user agrees.
    auto move = [from, target](save::HmDeposit hm) {
        return [from, target, hm](save::SaveDocument& d) { return d.MoveMember(from, target, hm); };
    };
    // The first try refuses a Day Care member that knows an HM move, as the game does.
    save::EditVerdict refused = session_.Change(step, move(save::HmDeposit::Refused));
    // The HM move as the games of the save's language name it.
    if (refused && refused->reason == save::Reason::DaycareRefusesHm && member)
        if (const auto k = save::HmMoveSlot(*member))
            refused->value = save::MoveName(member->record.moves[*k], LanguageOf(session_.Document())).value_or(refused->value);
    // The game's Day Care refuses a member that knows an HM move; the player may want it there all the same.
    if (refused && refused->reason == save::Reason::DaycareRefusesHm &&
        QMessageBox::question(this, tr("Day Care"),
                              tr("%1 knows %2, an HM move, and the game's Day Care takes no member that knows one. "
                                 "Put it in the Day Care all the same?")
                                  .arg(MemberName(from), QString::fromStdString(refused->value)),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes)
        refused = session_.Change(step, move(save::HmDeposit::Made));
    // A refusal, also one after Yes, is said, and the page is redrawn from the document as it
    // stands.
    if (refused) {
        emit Said(RefusalText(*refused));
        Refresh();
        return false;
    }
    // A move that went through ends any cut.
    choice_.SetCut({});
    // Said only when a member was read at the source.
    if (member)
        emit Said(tr("%1 moved to %2.").arg(WhoText(*member, LanguageOf(session_.Document())), PlaceText(target)), Tone::Done);
    return true;
}

void BoxesPage::CutChosen() {
    const std::vector<save::MemberSlot> acting = Acting();
    // Several picks are cut together.
    if (acting.size() > 1) return CutSeveral(acting);
    const save::MemberSlot slot = acting.front();
    // An empty slot cannot be cut, and the cut stays as it was.
    if (!session_.Document().GetMember(slot)) {
        emit Said(tr("%1 is empty: there is nothing to cut.").arg(PlaceText(slot)));
        return;
    }
    // The cut holds this slot alone, in place of any earlier cut.
    choice_.SetCut({slot});
    const save::SaveDocument& d = session_.Document();
    emit Said(tr("%1 cut: choose a slot and paste to move it there.").arg(SlotText(slot, d.GetMember(slot), LanguageOf(d))),
              Tone::Hint, Lasts::WhileCut);
}

void BoxesPage::CutSeveral(const std::vector<save::MemberSlot>& several) {
    // The slots go in Acting order, which PasteOnChosen later hands to MoveSeveral.
    choice_.SetCut(several);
    emit Said(tr("%n member(s) cut: %1. Choose a place and paste to move them there.", nullptr, int(several.size()))
                  .arg(WhoList(several)),
              Tone::Hint, Lasts::WhileCut);
}

QString BoxesPage::WhoList(const std::vector<save::MemberSlot>& several) const {
    // A screen reader reads the whole message: a few names, then how many more.
    constexpr size_t kNamed = 3;
    const save::SaveDocument& d = session_.Document();
    QStringList names;
    // Five members give three names and "2 more"; an empty slot among the first three adds no
    // name.
    for (size_t i = 0; i < std::min(several.size(), kNamed); ++i)
        if (const auto member = d.GetMember(several[i])) names << WhoText(*member, LanguageOf(d));
    if (several.size() > kNamed) names << tr("%n more", nullptr, int(several.size() - kNamed));
    return names.join(QStringLiteral(", "));
}

void BoxesPage::PasteOnChosen() {
    const std::vector<save::MemberSlot> cut = choice_.Cut();
    if (cut.empty()) {
        emit Said(tr("Nothing is cut: cut a member first."));
        return;
    }
    // Several cut members go through MoveSeveral and one through Move, and either clears the cut
    // when the move goes through.
    if (cut.size() > 1) MoveSeveral(cut, choice_.Chosen());
    else Move(cut.front(), choice_.Chosen());
}

bool BoxesPage::MoveSeveral(const std::vector<save::MemberSlot>& from, const save::MemberSlot& to) {
    // Those in the list of to already stay where they are (MoveMembers).
    std::vector<save::MemberSlot> moving;
    // Members already in the list of to are left out here.
    std::copy_if(from.begin(), from.end(), std::back_inserter(moving),
                 [&](const save::MemberSlot& s) { return !save::InOneList(s, to); });
    // A single member left goes through Move, with its Day Care question, at the slot LandingIn
    // gives in the list of to.
    if (moving.size() == 1) return Move(moving.front(), session_.Document().LandingIn(moving.front(), to).value_or(to));
    // The cut is cleared before the move, whether or not it goes through.
    choice_.SetCut({});
    // When all of them are already there, nothing changes and it counts as done.
    if (moving.empty()) return true;
    const int count = int(moving.size());
    const QString where = ListText(to);
    // A false result from Change ends here without the success message.
    if (!Change(tr("move %n member(s) to %1", nullptr, count).arg(where),
                [moving, to](save::SaveDocument& d) { return d.MoveMembers(moving, to); }))
        return false;
    emit Said(tr("%n member(s) moved to %1.", nullptr, count).arg(where), Tone::Done);
    return true;
}

void BoxesPage::MoveChosenTo() {
    const std::vector<save::MemberSlot> acting = Acting();
    // The first acting slot stands for the move: only it is checked for a member, and it names a
    // single move.
    const save::MemberSlot from = acting.front();
    if (!session_.Document().GetMember(from)) {
        emit Said(tr("%1 is empty: there is nothing to move.").arg(PlaceText(from)));
        return;
    }
    const save::SaveDocument& d = session_.Document();
    // The party entry shows its count against the most a party holds.
    QStringList places{tr("Party (%1 of %2)").arg(d.GetParty().size()).arg(save::kMostPartyCount)};
    // targets runs parallel to places, each entry the first slot of the list its place names.
    std::vector<save::MemberSlot> targets{save::MemberSlot::Party(0)};
    for (uint8_t b = 0; b < d.Layout().boxCount; ++b) {
        const auto members = d.GetBox(b);
        // Boxes absent from the file are not offered.
        if (!members) continue;
        places << tr("Box %1 (%2 of %3)").arg(b + 1).arg(members->size()).arg(d.Layout().boxCapacity);
        targets.push_back(save::MemberSlot::Box(b, 0));
    }
    places << (d.GetDaycare() ? tr("Day Care (taken)") : tr("Day Care (free)"));
    targets.push_back(save::MemberSlot::Daycare());
    // The list opens on the first place with room for them, other than their own.
    int first = 0;
    for (size_t i = 0; i < targets.size(); ++i) {
        // A place that already holds any acting member is not taken as the default.
        const bool theirs = std::any_of(acting.begin(), acting.end(),
                                        [&](const save::MemberSlot& s) { return save::InOneList(targets[i], s); });
        // RoomIn counts free slots; the first place with room for all of them opens selected,
        // otherwise the first place does.
        if (!theirs && d.RoomIn(targets[i]) >= acting.size()) {
            first = int(i);
            break;
        }
    }
    const QString what = acting.size() > 1 ? tr("%n member(s)", nullptr, int(acting.size()))
                                           : SlotText(from, d.GetMember(from), LanguageOf(d));
    const std::optional<int> chosen = ChoosePlace(this, tr("Move to"), tr("Move %1 &to:").arg(what), places, first);
    if (!chosen) return;
    // The first slot of the place chosen, which LandingIn refines for a single move.
    const save::MemberSlot list = targets[size_t(*chosen)];
    if (acting.size() > 1) MoveSeveral(acting, list);
    else Move(from, d.LandingIn(from, list).value_or(list));
}

void BoxesPage::MoveShownBoxTo() {
    const save::SaveDocument& d = session_.Document();
    const uint8_t from = uint8_t(shownBox_);
    // A box absent from the file counts as empty.
    const size_t moving = d.GetBox(from).value_or(std::vector<save::Member>{}).size();
    if (moving == 0) {
        emit Said(tr("Box %1 is empty: there is nothing to move.").arg(from + 1));
        return;
    }
    QStringList places;
    std::vector<uint8_t> boxes;
    int first = -1;
    for (uint8_t b = 0; b < d.Layout().boxCount; ++b) {
        const auto members = d.GetBox(b);
        // The box itself, and boxes absent from the file, are not offered.
        if (b == from || !members) continue;
        // first indexes places rather than boxes: it is the list position of the first box with
        // room for all the members moving.
        if (first < 0 && d.RoomIn(save::MemberSlot::Box(b, 0)) >= moving)
            first = int(places.size());
        places << tr("Box %1 (%2 of %3)").arg(b + 1).arg(members->size()).arg(d.Layout().boxCapacity);
        boxes.push_back(b);
    }
    // With no other box in the file there is nowhere to move to, and nothing is said.
    if (places.isEmpty()) return;
    // Opens on the first box with room, or on the first box listed when none has room.
    const std::optional<int> chosen = ChoosePlace(
        this, tr("Move the whole box"), tr("Move the %n member(s) of box %1 &to:", nullptr, int(moving)).arg(from + 1),
        places, std::max(first, 0));
    if (!chosen) return;
    // boxes maps the list position back to a box number.
    const uint8_t to = boxes[size_t(*chosen)];
    if (!Change(tr("move the %n member(s) of box %1 to box %2", nullptr, int(moving)).arg(from + 1).arg(to + 1),
                [from, to](save::SaveDocument& doc) { return doc.MoveBox(from, to); }))
        return;
    choice_.SetCut({});
    // The page turns to the box the members went to.
    ShowBox(to);
    emit Said(tr("The %n member(s) of box %1 moved to box %2.", nullptr, int(moving)).arg(from + 1).arg(to + 1), Tone::Done);
}

QMenu* BoxesPage::MenuOf(const save::MemberSlot& slot) {
    // The menu of a member picked acts on every member picked; of another, on it alone.
    if (!choice_.IsPicked(slot)) choice_.SetPicked({});
    // The slot the menu was opened on becomes the chosen one, which the actions below read.
    choice_.Choose(slot);
    const bool holds = session_.Document().GetMember(slot).has_value();
    auto* menu = new QMenu(this);
    // A new menu is made for each request, and each deletes itself when closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    auto add = [&](const QString& text, bool enabled, auto act) {
        QAction* a = menu->addAction(text, this, act);
        a->setEnabled(enabled);
    };
    add(tr("&Show"), holds, [this] { emit ShowMemberAsked(); });
    add(tr("&Move to…"), holds, [this] { MoveChosenTo(); });
    add(tr("Cu&t"), holds, [this] { CutChosen(); });
    // Paste is offered on any slot whenever something is cut.
    add(tr("&Paste"), !choice_.Cut().empty(), [this] { PasteOnChosen(); });
    add(tr("&Export…"), holds, [this] { ExportChosen(); });
    add(tr("&Release"), holds, [this] { ReleaseChosen(); });
    menu->addSeparator();
    // A new member only on an empty slot, while Import is always enabled.
    add(tr("New mem&ber…"), !holds, [this] { NewMemberInChosen(); });
    add(tr("&Import…"), true, [this] { ImportIntoChosen(); });
    return menu;
}

void BoxesPage::ReleaseChosen() {
    const std::vector<save::MemberSlot> acting = Acting();
    // Several picks are released together, after one question.
    if (acting.size() > 1) return ReleaseSeveral(acting);
    const save::MemberSlot slot = acting.front();
    const std::optional<save::Member> member = session_.Document().GetMember(slot);
    if (!member) {
        emit Said(tr("%1 is empty: there is nobody to release.").arg(PlaceText(slot)));
        return;
    }
    // The question box is built by hand so that the destructive button can carry its own label.
    QMessageBox question(QMessageBox::Question, tr("Release a member"),
                         tr("Release %1? It leaves the save; until you write it, Edit, Undo (Ctrl+Z) brings it back.")
                             .arg(SlotText(slot, member, LanguageOf(session_.Document()))),
                         QMessageBox::Cancel, this);
    QPushButton* release = question.addButton(tr("&Release"), QMessageBox::DestructiveRole);
    // Cancel is the default, so Enter releases nothing.
    question.setDefaultButton(QMessageBox::Cancel);
    question.exec();
    // Anything but the Release button, closing the box included, cancels.
    if (question.clickedButton() != release) return;
    // The undo name is built before the release, while the member is still there to name.
    if (!Change(tr("release %1 from %2").arg(MemberName(slot), PlaceText(slot)),
                [slot](save::SaveDocument& d) { return d.ReleaseMember(slot); }))
        return;
    // member is the value read before the release, so its name is still at hand.
    emit Said(tr("%1 released from %2. Edit, Undo (Ctrl+Z) brings it back.")
                  .arg(WhoText(*member, LanguageOf(session_.Document())), PlaceText(slot)),
              Tone::Done);
}

void BoxesPage::ReleaseSeveral(const std::vector<save::MemberSlot>& several) {
    const int count = int(several.size());
    QMessageBox question(QMessageBox::Question, tr("Release members"),
                         tr("Release %n member(s): %1? They leave the save; until you write it, Edit, Undo (Ctrl+Z) "
                            "brings them back.",
                            nullptr, count)
                             .arg(WhoList(several)),
                         QMessageBox::Cancel, this);
    QPushButton* release = question.addButton(tr("&Release"), QMessageBox::DestructiveRole);
    question.setDefaultButton(QMessageBox::Cancel);
    question.exec();
    if (question.clickedButton() != release) return;
    // One change, with one undo name, releases all of them.
    if (!Change(tr("release %n member(s)", nullptr, count),
                [several](save::SaveDocument& d) { return d.ReleaseMembers(several); }))
        return;
    emit Said(tr("%n member(s) released. Edit, Undo (Ctrl+Z) brings them back.", nullptr, count), Tone::Done);
}

void BoxesPage::NewMemberInChosen() {
    const save::MemberSlot chosen = choice_.Chosen();
    // Only an empty slot takes a new member.
    if (session_.Document().GetMember(chosen)) {
        emit Said(tr("%1 holds a member: choose an empty slot for a new one.").arg(PlaceText(chosen)));
        return;
    }
    // The new member goes where the document would land it, and the dialog names that place.
    const save::MemberSlot to = Landing(chosen);
    const game::Language language = LanguageOf(session_.Document());
    NewMemberDialog dialog(PlaceText(to), language, this);
    if (dialog.exec() != QDialog::Accepted) return;
    const std::optional<NewMemberDialog::Choice> choice = dialog.Chosen();
    // Best DVs set all four to kMostDv; otherwise they are drawn from the page's random_ source.
    const save::NewMemberGrowth growth{choice && choice->bestDvs
                                           ? save::Dvs{save::kMostDv, save::kMostDv, save::kMostDv, save::kMostDv}
                                           : save::RandomDvs(random_)};
    // No choice, or one that NewMember cannot build, gives nothing.
    const std::optional<save::Member> created =
        choice ? session_.Document().NewMember(to, choice->species, choice->level, growth) : std::nullopt;
    if (!created) {
        emit Said(tr("Not changed: the name typed is no species of the games."));
        return;
    }
    // The built member is put in with EditMember at the landing slot, as one undo step.
    if (!Change(tr("new %1, level %2, in %3").arg(SpeciesText(choice->species, language)).arg(choice->level).arg(PlaceText(to)),
                [to, m = *created](save::SaveDocument& d) { return d.EditMember(to, m); }))
        return;
    // The keyboard follows the new member.
    FocusSlot(to);
    const save::Dvs& d = growth.dvs;
    // The HP DV is not among the four stored: HpDv derives it from them.
    const QString dvs = tr("Attack %1, Defense %2, Speed %3, Special %4, HP %5")
                            .arg(int(d.attack))
                            .arg(int(d.defense))
                            .arg(int(d.speed))
                            .arg(int(d.special))
                            .arg(int(save::HpDv(d)));
    emit Said((choice->bestDvs ? tr("New member: %1. Its DVs are the best: %2.")
                               : tr("New member: %1. Its DVs, drawn at random as the game draws them: %2."))
                  .arg(SlotText(to, session_.Document().GetMember(to), language), dvs),
              Tone::Done);
}

std::optional<save::GivenNames> BoxesPage::AskNames(const QString& path) {
    const save::SaveDocument& d = session_.Document();
    // NamesToGive reports which names the file at path needs from the user.
    const save::NamesNeeded needed = d.NamesToGive(path.toStdString());
    // When no name is needed, an empty set of names is returned rather than nothing, so the import
    // goes on.
    if (!needed.Any()) return save::GivenNames{};
    // The species is read from the file only to name it in the dialog.
    const uint8_t species = save::ReadMemberFile(path.toStdString()).member.record.species;
    MemberNamesDialog dialog(needed, SpeciesText(species, LanguageOf(d)), this);
    // Cancelling the dialog cancels the import.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    save::GivenNames names;
    using F = save::MemberField;
    for (auto [asked, text, slot, field] : {std::tuple(needed.nickname, dialog.Nickname(), &names.nickname, F::Nickname),
                                            std::tuple(needed.otName, dialog.OtName(), &names.otName, F::OtName)}) {
        // Only the names asked for are filled; the others stay as GivenNames starts them.
        if (!asked) continue;
        save::NameSlot put{};
        // The slot starts as all end marks, so the bytes past the typed name end it.
        put.fill(save::kNameTerminator);
        // PutNameText writes the text within the layout's name length in the save's language, and
        // a refusal is said and stops the import.
        if (const save::EditVerdict refused =
                save::PutNameText(text.toStdString(), d.Layout().NameLength(), save::FieldKey(field), put, d.GameLanguage())) {
            emit Said(RefusalText(*refused));
            return std::nullopt;
        }
        *slot = put;
    }
    return names;
}

bool BoxesPage::Import(const QString& path, const save::MemberSlot& to) {
    // The landing slot is the one named in the undo step and in the messages.
    const save::MemberSlot target = Landing(to);
    const std::optional<save::GivenNames> names = AskNames(path);
    // No names, whether cancelled or refused, means no import.
    if (!names) return false;
    // Set inside the edit below; the check after Change relies on that edit running before Change
    // returns.
    save::MemberFileCheck fileCheck = save::MemberFileCheck::Ok;
    const bool done = Change(tr("import %1 into %2").arg(QFileInfo(path).fileName(), PlaceText(target)),
                             [&](save::SaveDocument& d) {
                                 const save::ImportVerdict verdict =
                                     d.ImportMemberFile(target, path.toStdString(), *names);
                                 // The file's own check is kept apart from the member verdict that
                                 // Change reports.
                                 fileCheck = verdict.file;
                                 return verdict.member;
                             });
    // A file that fails its checks is reported with its own reason instead of the success message.
    if (fileCheck != save::MemberFileCheck::Ok) {
        emit Said(MemberFileText(fileCheck));
        return false;
    }
    const save::SaveDocument& d = session_.Document();
    if (done)
        emit Said(tr("%1 taken into %2.").arg(QFileInfo(path).fileName(), SlotText(target, d.GetMember(target), LanguageOf(d))),
                  Tone::Done);
    return done;
}

bool BoxesPage::Export(const save::MemberSlot& from, const QString& path) {
    switch (session_.Document().ExportMemberFile(from, path.toStdString())) {
        case save::ExportOutcome::Written: emit Said(tr("%1 written to %2.").arg(MemberName(from), path), Tone::Done); return true;
        case save::ExportOutcome::SlotEmpty: emit Said(tr("%1 is empty: there is nothing to export.").arg(PlaceText(from))); break;
        case save::ExportOutcome::Unwritable: emit Said(tr("%1 cannot be written.").arg(path)); break;
    }
    // Only a written file gives true.
    return false;
}

void BoxesPage::ImportIntoChosen() {
    const QString path = QFileDialog::getOpenFileName(this, tr("Import a member"), LastFolder(),
                                                      tr("Member files (*.pkm);;All files (*)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) return;
    // The folder is remembered for the next open or save dialog.
    RememberFolder(path);
    Import(path, choice_.Chosen());
}

bool BoxesPage::ExportSeveral(const std::vector<save::MemberSlot>& from, const QString& folder) {
    const QDir into(folder);
    // The paths this export has used, checked along with the files already on disk.
    QStringList taken;
    for (const save::MemberSlot& slot : from) {
        // Two members of one name, or a file there already, each keep their own file.
        const QString name = FileNameOf(slot);
        QString path = into.filePath(name + QStringLiteral(".pkm"));
        // A clash adds a number from 2: SPARKY.pkm, then SPARKY 2.pkm, then SPARKY 3.pkm.
        for (int n = 2; taken.contains(path) || QFileInfo::exists(path); ++n)
            path = into.filePath(QStringLiteral("%1 %2.pkm").arg(name).arg(n));
        // The first failure stops the export, and the files already written stay.
        if (session_.Document().ExportMemberFile(slot, path.toStdString()) != save::ExportOutcome::Written) {
            emit Said(tr("%1 cannot be written.").arg(path));
            return false;
        }
        taken << path;
    }
    // Said once for all, after every file is written.
    emit Said(tr("%n member(s) written to %1.", nullptr, int(from.size())).arg(folder), Tone::Done);
    return true;
}

QString BoxesPage::FileNameOf(const save::MemberSlot& slot) const {
    QString name = MemberName(slot);
    // A slash in a nickname would otherwise split the name into a folder path.
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return name;
}

void BoxesPage::ExportChosen() {
    const std::vector<save::MemberSlot> acting = Acting();
    if (acting.size() > 1) {
        // Several members go into one folder, each under its own name.
        const QString folder = QFileDialog::getExistingDirectory(
            this, tr("Export %n member(s) into a folder", nullptr, int(acting.size())), LastFolder());
        if (folder.isEmpty()) return;
        // RememberFolder is given file paths elsewhere, so it is handed a path inside the chosen
        // folder.
        RememberFolder(QDir(folder).filePath(QStringLiteral(".")));
        ExportSeveral(acting, folder);
        return;
    }
    const save::MemberSlot from = acting.front();
    if (!session_.Document().GetMember(from)) {
        emit Said(tr("%1 is empty: there is nothing to export.").arg(PlaceText(from)));
        return;
    }
    // The dialog opens in the last folder with the member's name filled in.
    const QString suggested = QDir(LastFolder()).filePath(FileNameOf(from) + QStringLiteral(".pkm"));
    const QString chosen = QFileDialog::getSaveFileName(this, tr("Export a member"), suggested,
                                                        tr("Member files (*.pkm);;All files (*)"));
    if (chosen.isEmpty()) return;
    RememberFolder(chosen);
    Export(from, QString::fromStdString(save::WithPkmSuffix(chosen.toStdString())));
}

QMimeData* BoxesPage::DragData(const save::MemberSlot& slot) {
    // A member picked takes every member picked along.
    const std::vector<save::MemberSlot> several = choice_.IsPicked(slot) ? Acting() : std::vector{slot};
    auto* mime = new QMimeData;
    // Slot references for drops on this page's slots, in Acting order when picks are dragged.
    mime->setData(SlotButton::kSlotMime, SlotButton::MimeOfSlots(several));
    // For other programs, a member as a file they can take.
    if (several.size() == 1 && dragFolder_.isValid()) {
        // Written into dragFolder_ as the drag starts, so the file holds the member as it is at
        // that moment.
        const QString path = QDir(dragFolder_.path()).filePath(FileNameOf(slot) + QStringLiteral(".pkm"));
        // A failed write leaves the drag with the slots alone.
        if (session_.Document().ExportMemberFile(slot, path.toStdString()) == save::ExportOutcome::Written)
            mime->setUrls({QUrl::fromLocalFile(path)});
    }
    return mime;
}

}  // namespace pc
