#include "ui/TControl.h"

#include <QPalette>
#include <QPointer>
#include <QWidget>

#include "ui/BusyWork.h"
#include "ui/HeldChanges.h"
#include "ui/TApplication.h"
#include "ui/Text8.h"

TControl::~TControl() {
    HeldChanges::Forget(*this);
    delete widget_;
}

void TControl::SetBounds(int left, int top, int width, int height) {
    widget_->setGeometry(left, top, width, height);
}

namespace {

// The control that lost the focus by being disabled, and where it went.
QPointer<QWidget> focusOwner;
QPointer<QWidget> focusWentTo;

}  // namespace

void TControl::SetEnabled(bool enabled) {
    if (HeldChanges::Holding()) {
        heldEnabled_ = enabled;
        HeldChanges::Hold(*this);
        return;
    }
    heldEnabled_.reset();
    if (enabled != widget_->isEnabled()) ApplyEnabled(enabled);
}

bool TControl::Enabled() const { return heldEnabled_.value_or(widget_->isEnabled()); }

void TControl::ApplyHeld() {
    if (!heldEnabled_) return;
    const bool enabled = *heldEnabled_;
    heldEnabled_.reset();
    if (enabled != widget_->isEnabled()) ApplyEnabled(enabled);
}

void TControl::ApplyEnabled(bool enabled) {
    // The focus is followed within the window, active or not: a click on a
    // window that is not active yet is handled before the window system's
    // activation arrives, and the activation then gives the keyboard to
    // whichever control the window holds the focus on by then.
    QWidget* window = widget_->window();
    const bool hadFocus = !enabled && window->focusWidget() == widget_;
    widget_->setEnabled(enabled);
    if (hadFocus) {
        // A control that only held the focus in passing hands it on to the
        // next; the claim stays with the control the user had focused.
        if (!focusOwner || focusWentTo != widget_) focusOwner = widget_;
        focusWentTo = window->focusWidget();
        return;
    }
    if (enabled && focusOwner == widget_) {
        if (window->focusWidget() == focusWentTo) widget_->setFocus();
        focusOwner = nullptr;
    }
}

void TControl::SetFont(const TFont& font) {
    widget_->setFont(font.ToQFont());
    if (!font.color) return;
    // Only the enabled look takes the colour, so a disabled control still greys.
    QPalette palette = widget_->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, *font.color);
    widget_->setPalette(palette);
}

void TControl::SetAccessibleName(std::string_view name) { widget_->setAccessibleName(ui::FromText8(name)); }

void TControl::Fire(const TNotifyEvent& handler) {
    if (!handler || BusyWorkUnderWay()) return;
    try {
        const HeldChanges held;
        handler(this);
    } catch (const Exception& e) {
        Application->ShowException(e);
    } catch (const std::exception& e) {
        Application->ShowException(Exception(e.what()));
    }
}
