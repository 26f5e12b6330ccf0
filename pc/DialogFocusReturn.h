#pragma once

class QObject;

namespace pc {

// Gives the keyboard back, as each modal window of the program closes (a
// file dialog, a question, a chooser), to the window and the control that
// had it when that modal window opened (FocusReturn): Qt leaves the window
// under a closing dialog inactive until the window manager activates it,
// which may come late, after a screen reader has found no active window,
// or never. For as long as owner lives.
void ReturnFocusAfterDialogs(QObject* owner);

}  // namespace pc
