#pragma once
#include <QListWidget>

namespace pc {

// The list of findings, which follows every edit without taking the focus.
//
// Qt's list tells a screen reader that the focus is on each item that
// becomes its current one, whether the list has the focus or not; a list
// refilled after an edit would so call the focus away from the field the
// user is typing in. This one tells it only while it has the focus, and
// when it gets the focus it tells which item it is on, the only one
// included, which Qt leaves unsaid when the item was current already.
class FindingsList : public QListWidget {
public:
    explicit FindingsList(QWidget* parent = nullptr);
    // Shows texts, one item each, changing only the items that differ; the
    // current item stays where it can.
    void ShowTexts(const QStringList& texts);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void TellFocusOn(int row);
};

}  // namespace pc
