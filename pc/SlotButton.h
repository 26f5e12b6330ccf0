#pragma once
#include <QAbstractButton>
#include <QPoint>
#include <functional>
#include <optional>

#include "game/Language.h"
#include "save/SaveDocument.h"

class QMimeData;

namespace pc {

// One place a member can be, drawn from text and its type colours: the
// nickname whole on a line of its own, species and level below. A member is dragged from one slot onto another, and
// out of the window as a member file; a member file is dropped onto it. Its
// accessible name is the text it shows, "Box 3, slot 7: PIKACHU SPARKY,
// level 12", so a screen reader says what the eye sees, and ", chosen"
// after it while the member is among those picked to act on together.
class SlotButton : public QAbstractButton {
    Q_OBJECT
public:
    // The mime type of a slot dragged within the window.
    static const char* const kSlotMime;

    SlotButton(const save::MemberSlot& slot, QWidget* parent = nullptr);

    const save::MemberSlot& Slot() const { return slot_; }
    void SetSlot(const save::MemberSlot& slot) { slot_ = slot; }
    // Shows member, named as the games of language name it.
    void Show(const std::optional<save::Member>& member, game::Language language);
    bool HoldsMember() const { return member_.has_value(); }
    // Marks the slot as cut, waiting for its paste.
    void SetCut(bool cut);
    bool IsCut() const { return cut_; }
    // Marks the slot as the one chosen, which the member commands act on.
    void SetChosen(bool chosen);
    bool IsChosen() const { return chosen_; }
    // Marks the member as one of those picked to act on together.
    void SetPicked(bool picked);
    bool IsPicked() const { return picked_; }

    // What a drag from this slot carries: the slot, and a member file for
    // other programs. Set by the page that owns the slot.
    void SetDragData(std::function<QMimeData*(const save::MemberSlot&)> make) { dragData_ = std::move(make); }

    // The slots a drag of the window's names: one, or the members picked.
    static std::vector<save::MemberSlot> SlotsOfMime(const QMimeData* mime);
    static QByteArray MimeOfSlots(const std::vector<save::MemberSlot>& several);
    static QByteArray MimeOfSlot(const save::MemberSlot& slot) { return MimeOfSlots({slot}); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Members dragged from other slots of the window onto this one.
    void MembersDropped(const std::vector<save::MemberSlot>& from, const save::MemberSlot& to);
    // A member file dropped onto this slot.
    void FileDropped(const QString& path, const save::MemberSlot& to);
    // The slot took the keyboard focus or a click: it is the one chosen.
    void Chosen(const save::MemberSlot& slot);
    // A click with Ctrl (add or take away this member) or Shift (every
    // member from the last slot chosen without Shift to this one).
    void PickAsked(const save::MemberSlot& slot, Qt::KeyboardModifiers modifiers);
    // A double click: show the slot's member.
    void ShowAsked(const save::MemberSlot& slot);
    // The slot's menu asked for (a right click, the menu key), at a point
    // of the screen.
    void MenuAsked(const save::MemberSlot& slot, const QPoint& at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool Accepts(const QMimeData* mime) const;
    // The accessible name and tooltip: the text shown, and whether picked.
    void Name();

    save::MemberSlot slot_;
    std::optional<save::Member> member_;
    game::Language language_ = game::Language::English;
    bool cut_ = false;
    bool chosen_ = false;
    bool picked_ = false;
    QString text_;
    bool dropTarget_ = false;
    QPoint pressedAt_;
    std::function<QMimeData*(const save::MemberSlot&)> dragData_;
};

}  // namespace pc
