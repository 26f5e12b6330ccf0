#pragma once

// The face every line edit of the program shows screen readers, the edits
// of the window and the file name of its file dialogs: that of Qt's own line
// edit (role, text, selection, caret, editing), but for the runs of text
// attributes. Qt answers for each character a run of none, from the
// character to itself, and a screen reader that puts a line together from
// such runs leaves out its last character: "466 selected" for 4660,
// "party.sa selected" for party.sav. So here a line edit's text is one run,
// the whole text, and its one attribute is its language where the edit was
// given a locale of its own (a name written in the language of a save's
// games): a screen reader reads a text in the voice of its language. Qt
// tells a screen reader no language of a control but its text's. A spin
// box's text, which Qt reads through a line edit face of its own, is read
// through this one.
//
// Installed once, before the first line edit is asked about: Qt keeps the
// face it first gave an object.
void InstallLineEditAccessible();
