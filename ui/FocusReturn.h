#pragma once
#include <QPointer>
#include <QWidget>

// Gives the keyboard back, when it ends, to the window that was active when
// it began and to the control that had the focus there: made around a modal
// window (a file dialog, a message box) so that the user's next key goes
// where it went before the modal window opened.
//
// Qt deactivates the window under a modal window when that closes and waits
// for the window system to activate it again. Without a window manager that
// never happens; with one it comes later, after input the user may already
// have sent (a click on the window is then handled while the window is
// inactive); and an activation that arrives while a popup of the closing
// dialog is still open, such as its file name completion list, Qt drops
// altogether, so no window of the program is active any more, while the
// window manager shows it focused. So the window takes the keyboard back
// itself, at once: in Qt, so that what follows, and a screen reader, meet an
// active window with the focus on the control, and from the window system,
// so that the keys come to it.
class FocusReturn {
public:
    FocusReturn();
    ~FocusReturn();
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> control_;
};
