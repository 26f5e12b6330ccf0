/*
 * Records the active window and focused widget when made; on destruction reactivates that window
 * and refocuses the widget if it still fits.
 */
#include "ui/FocusReturn.h"

#include <QApplication>

FocusReturn::FocusReturn() : window_(QApplication::activeWindow()), control_(QApplication::focusWidget()) {}

FocusReturn::~FocusReturn() {
    if (!window_ || !window_->isVisible()) return;
    QApplication::setActiveWindow(window_);
    window_->activateWindow();
    if (control_ && control_->window() == window_ && control_->isEnabled() && control_->isVisible())
        control_->setFocus(Qt::ActiveWindowFocusReason);
}
