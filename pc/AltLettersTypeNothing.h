#pragma once

class QObject;

namespace pc {

// An Alt letter that is no shortcut of the window types nothing into the
// field with the keyboard (a line edit, a spin box, an editable chooser),
// for as long as owner lives: a player trying the letters of a page to
// reach a field must not change the name or number they happen to be on.
// Ctrl+Alt, which some keyboards send for AltGr, still types.
void KeepAltLettersOutOfFields(QObject* owner);

}  // namespace pc
