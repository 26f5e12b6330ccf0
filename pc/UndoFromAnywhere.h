#pragma once

class QWidget;

namespace pc {

// The undo and redo keys (Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y) reach window's undo
// of the save wherever the focus is in it. A text field takes them for its
// own undo of what it shows only while it holds typing not yet committed
// to the save; otherwise a field after the one just edited would take
// them for its own, empty, undo.
void LetUndoReachTheSave(QWidget* window);

// Whether field (the focus widget: a line edit, a spin box, an editable
// chooser) shows typing that is not yet committed.
bool HoldsUncommittedTyping(const QWidget* field);

}  // namespace pc
