/*
 * Shows the findings' texts in a list that reports focus to assistive technology only while it
 * holds focus: ShowTexts reuses rows, currentChanged and focusInEvent decide when to report, and
 * TellFocusOn sends the event.
 */
#include "pc/FindingsList.h"

#include <QAccessible>

namespace pc {

FindingsList::FindingsList(QWidget* parent) : QListWidget(parent) {}

// Rewrites only the rows that differ, then trims or appends: 5 rows and 3 texts update rows 0 to 2
// and delete rows 4, then 3.
void FindingsList::ShowTexts(const QStringList& texts) {
    const int common = std::min(int(texts.size()), count());
    for (int row = 0; row < common; ++row)
        if (item(row)->text() != texts[row]) item(row)->setText(texts[row]);
    while (count() > texts.size()) delete takeItem(count() - 1);
    for (int row = common; row < texts.size(); ++row) addItem(texts[row]);
}

void FindingsList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // The list view's own telling of the focus is left out: the item view's
    // is what the list needs.
    QAbstractItemView::currentChanged(current, previous);
    if (hasFocus() && current.isValid()) TellFocusOn(current.row());
}

void FindingsList::focusInEvent(QFocusEvent* event) {
    const int before = currentRow();
    QListWidget::focusInEvent(event);
    // With no current row yet, choosing row 0 passes through currentChanged, which reports it; a
    // row Qt left unmoved is reported here.
    if (currentRow() < 0 && count() > 0) setCurrentRow(0);
    else if (currentRow() >= 0 && currentRow() == before) TellFocusOn(currentRow());
}

void FindingsList::TellFocusOn(int row) {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(row);
    QAccessible::updateAccessibility(&focus);
}

}  // namespace pc
