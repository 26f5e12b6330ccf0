/*
 * Chains the tab order of a button box's widgets in layout order, skipping layout items that hold
 * no widget, such as stretches.
 */
#include "pc/ButtonsInTabOrder.h"

#include <QDialogButtonBox>
#include <QLayout>

namespace pc {

void TabThroughButtonsInTheirOrder(QDialogButtonBox* buttons) {
    QWidget* last = nullptr;
    for (int i = 0; i < buttons->layout()->count(); ++i) {
        QWidget* button = buttons->layout()->itemAt(i)->widget();
        if (!button) continue;
        if (last) QWidget::setTabOrder(last, button);
        last = button;
    }
}

}  // namespace pc
