#pragma once
#include <QObject>
#include <optional>

#include "save/SaveDocument.h"

namespace pc {

// The slot the user chose last (the Member page shows it, the member
// commands act on it) and the slot cut for a paste.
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
    const std::optional<save::MemberSlot>& Cut() const { return cut_; }
    void SetCut(const std::optional<save::MemberSlot>& slot) {
        cut_ = slot;
        emit CutChanged();
    }

signals:
    void ChosenChanged();
    void CutChanged();

private:
    save::MemberSlot chosen_ = save::MemberSlot::Party(0);
    std::optional<save::MemberSlot> cut_;
};

}  // namespace pc
