/*
 * Watches every object's show and hide events through an application-wide filter. Each modal
 * top-level window that is shown pushes a FocusReturn onto a stack. When such a window hides, it
 * and every window opened after it are popped, innermost first, releasing their FocusReturn
 * objects. Events are never consumed.
 */
#include "pc/DialogFocusReturn.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "ui/FocusReturn.h"

namespace pc {

namespace {

class DialogWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show && event->type() != QEvent::Hide) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        // Popups such as menus and non-modal windows are ignored, so only dialogs that block the
        // window are tracked.
        if (!widget || !widget->isWindow() || widget->windowType() == Qt::Popup || !widget->isModal()) return false;
        if (event->type() == QEvent::Show) {
            open_.push_back({widget, std::make_unique<FocusReturn>()});
            return false;
        }
        // With any opened over it and gone without hiding, innermost first.
        const auto found = std::find_if(open_.rbegin(), open_.rend(), [widget](const Open& o) { return o.dialog == widget; });
        if (found == open_.rend()) return false;
        // kept is the index of the hiding dialog. For example, with three open and the hiding one
        // at index 1, rend minus found is 2, kept is 1, and entries 2 and 1 are popped.
        const size_t kept = size_t(open_.rend() - found) - 1;
        while (open_.size() > kept) open_.pop_back();
        return false;
    }

private:
    struct Open {
        QPointer<QWidget> dialog;
        std::unique_ptr<FocusReturn> back;
    };
    std::vector<Open> open_;
};

}  // namespace

// The filter is parented to owner, so it is deleted, and stops watching, along with owner.
void ReturnFocusAfterDialogs(QObject* owner) { qApp->installEventFilter(new DialogWatch(owner)); }

}  // namespace pc
