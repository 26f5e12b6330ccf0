#pragma once
#include <functional>

// Runs act with every file call held back (HeldFileOps) and, once one waits,
// whileWaiting, from the event loop the window keeps turning while it waits
// for its disk; then lets the calls through. False when no call ever waited.
bool WithTheDiskHeld(const std::function<void()>& act, const std::function<void()>& whileWaiting);
