#pragma once
#include <QComboBox>
#include <QRect>

// The Qt widget under a TComboBox, with the face it shows screen readers.
//
// Qt on Linux names a combo box by the item it shows and leaves its caption
// to the label relation, so a chooser that no label names and that carries
// an accessible name of its own would be heard by its item as soon as it
// shows one. A chooser of ours is named by the accessible name it was given,
// and otherwise as Qt names it; the item it shows is its value and also its
// text, which is where a screen reader reads a combo box's value when Qt
// offers no selection to read it from. Role, popup list and the actions that
// open it are those of Qt's own combo box. Any other combo box, such as a
// file dialog's, keeps Qt's face.
//
// A key that changes the item while the list is closed (an arrow, Home, End,
// a letter) is reported twice: by Qt, as a change of the value and of the
// selection, which a screen reader that reads a combo box's selected child
// speaks; and as the text of the new item put in place of the old, which is
// what a screen reader that finds no such child (Orca over Qt 6.4) speaks,
// since the item a focused chooser shows is its selected text. A key that
// leaves the same text shown tells no text of it.
class ChooserWidget : public QComboBox {
public:
    explicit ChooserWidget(QWidget* parent);
    // Where the style draws the item shown, in the widget's coordinates.
    QRect ShownItemArea() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
