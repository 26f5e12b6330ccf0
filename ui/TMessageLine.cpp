#include "ui/TMessageLine.h"

#include <utility>

#include "ui/BusyWork.h"
#include "ui/HeldChanges.h"
#include "ui/NotificationLabel.h"

namespace {

// The label of a message line, announced as every notification label is,
// after the changes a handler holds and the file work under way.
NotificationLabel* MessageLineLabel(QWidget* parent) {
    auto* label = new NotificationLabel(parent);
    label->SetStillChanging([] { return HeldChanges::Holding() || BusyWorkUnderWay(); });
    return label;
}

}  // namespace

TMessageLine::TMessageLine(QWidget* parent) : TLabel(MessageLineLabel(parent)) {}

void TMessageLine::SetCaption(std::string_view caption) {
    TLabel::SetCaption(caption);
    if (HeldChanges::Holding()) heldMessage_ = !caption.empty();
    else static_cast<NotificationLabel*>(Widget())->MessagePut(!caption.empty());
}

void TMessageLine::ApplyHeld() {
    TLabel::ApplyHeld();
    if (heldMessage_) static_cast<NotificationLabel*>(Widget())->MessagePut(*std::exchange(heldMessage_, std::nullopt));
}
