#pragma once
#include <QObject>
#include <algorithm>
#include <vector>

#include "save/SaveDocument.h"

namespace pc {

// The slot the user chose last (the Member page shows it, the member
// commands act on it), the members they picked to act on together (by
// Ctrl or Shift with a click or the arrows), and the slots cut for a paste.
class SlotChoice : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    const save::MemberSlot& Chosen() const { return chosen_; }
    void Choose(const save::MemberSlot& slot) {
        if (slot == chosen_) return;
        chosen_ = slot;
        emit ChosenChanged();
    }
    // None when the user picked none: the member commands act on the chosen slot.
    const std::vector<save::MemberSlot>& Picked() const { return picked_; }
    bool IsPicked(const save::MemberSlot& slot) const { return Holds(picked_, slot); }
    void SetPicked(const std::vector<save::MemberSlot>& several) {
        if (several == picked_) return;
        picked_ = several;
        emit PickedChanged();
    }
    // Where a pick by Shift starts: the slot chosen last without Shift.
    const save::MemberSlot& Anchor() const { return anchor_; }
    void SetAnchor(const save::MemberSlot& slot) { anchor_ = slot; }
    // None when nothing is cut.
    const std::vector<save::MemberSlot>& Cut() const { return cut_; }
    bool IsCut(const save::MemberSlot& slot) const { return Holds(cut_, slot); }
    void SetCut(const std::vector<save::MemberSlot>& several) {
        cut_ = several;
        emit CutChanged();
    }

signals:
    void ChosenChanged();
    void PickedChanged();
    void CutChanged();

private:
    static bool Holds(const std::vector<save::MemberSlot>& several, const save::MemberSlot& slot) {
        return std::find(several.begin(), several.end(), slot) != several.end();
    }

    save::MemberSlot chosen_ = save::MemberSlot::Party(0);
    save::MemberSlot anchor_ = save::MemberSlot::Party(0);
    std::vector<save::MemberSlot> picked_;
    std::vector<save::MemberSlot> cut_;
};

}  // namespace pc
