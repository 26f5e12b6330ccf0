#pragma once

class QDialogButtonBox;

namespace pc {

// Tab walks the buttons of buttons in the order they are laid out, from the
// first, where Tab into the box lands: a button added to a box made with
// standard buttons, once the box is put on its dialog, is otherwise left
// before them in the order of the focus, so that Tab from the last one
// leaves the box, and the buttons between are never reached.
void TabThroughButtonsInTheirOrder(QDialogButtonBox* buttons);

}  // namespace pc
