#pragma once

class TControl;

// While a handler runs, what it changes on the window's controls is held,
// and reaches the window, and a screen reader, once, when the handler ends:
// each control as it then stands, and only where it differs from what the
// window showed before. The controls answer what they hold meanwhile, so a
// handler reads back what it set. A load that empties the controls and
// fills them again tells a screen reader only what the new save changed,
// and a load into a filled editor no more than one into an empty editor:
// a screen reader that prunes a flood of events would drop the message
// line's sentence with them.
class HeldChanges {
public:
    HeldChanges();
    // The outermost applies what the controls hold, in the order they were first changed.
    ~HeldChanges();
    HeldChanges(const HeldChanges&) = delete;
    HeldChanges& operator=(const HeldChanges&) = delete;

    static bool Holding();
    // A control that holds a change, to be applied when the outermost ends.
    static void Hold(TControl& control);
    // A control going away before that.
    static void Forget(const TControl& control);
};
