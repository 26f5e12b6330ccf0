#pragma once

class QAbstractButton;
class QKeyEvent;
class QObject;

// Enter on a button that has the focus presses it as Space does: down while
// the key is held, pressed when it is let go, so a key held down presses it
// once and nothing of it reaches a dialog the press opens. Qt's own push
// button takes Enter only as a dialog's default button, and a tool button
// never.

// Hands an Enter key event of button to it as Space; false, leaving the
// event alone, for any other key.
bool PressAsSpace(QAbstractButton& button, QKeyEvent& event);

// Makes Enter press every push and tool button of the program that Qt
// leaves Enter alone on, for as long as owner lives.
void LetEnterPressButtons(QObject* owner);
