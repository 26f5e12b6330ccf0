#pragma once

namespace pc {

// The face every item of the program's menus shows screen readers: Qt's
// own (name, role, state, the press or the submenu), and beside it the
// item's keys as a screen reader reads them: its letter in the menu and its
// shortcut ("o;;Ctrl+O"). Qt offers the shortcut only where a screen reader
// that reads mnemonic, full path and shortcut from one binding takes it for
// the path, and says nothing of it.
//
// Installed once, before the first menu is asked about: Qt keeps the face
// it first gave an object.
void InstallMenuItemAccessible();

}  // namespace pc
