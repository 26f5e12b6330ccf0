#include "ui/HeldChanges.h"

#include <algorithm>
#include <vector>

#include "ui/TControl.h"

namespace {

int depth = 0;
std::vector<TControl*>& HeldControls() {
    static std::vector<TControl*> held;
    return held;
}

}  // namespace

HeldChanges::HeldChanges() { ++depth; }

HeldChanges::~HeldChanges() {
    if (--depth > 0) return;
    // Applying may run a handler of its own (an edit left by the focus a
    // disabled control gives away), which holds and applies its own changes.
    std::vector<TControl*> held;
    held.swap(HeldControls());
    for (TControl* control : held) control->ApplyHeld();
}

bool HeldChanges::Holding() { return depth > 0; }

void HeldChanges::Hold(TControl& control) {
    std::vector<TControl*>& held = HeldControls();
    if (std::find(held.begin(), held.end(), &control) == held.end()) held.push_back(&control);
}

void HeldChanges::Forget(const TControl& control) {
    std::vector<TControl*>& held = HeldControls();
    held.erase(std::remove(held.begin(), held.end(), &control), held.end());
}
