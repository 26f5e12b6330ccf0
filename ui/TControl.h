#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "ui/TFont.h"
#include "ui/TObject.h"

class QWidget;

// A component the form owns and destroys.
class TComponent : public TObject {};

// A component with a widget on the window.
class TControl : public TComponent {
public:
    ~TControl() override;
    void SetBounds(int left, int top, int width, int height);
    // A control disabled while it has the focus of its window, active or
    // not, takes it back when enabled again, if it still lies where the
    // disabling sent it (through any further controls disabled on the way):
    // a handler that switches its own control off and on leaves the user's
    // next key where the user put the focus. Held while a handler runs
    // (see HeldChanges), like every change of a control below.
    void SetEnabled(bool enabled);
    bool Enabled() const;
    void SetFont(const TFont& font);
    // What a screen reader says for a control that no label names.
    void SetAccessibleName(std::string_view name);
    QWidget* Widget() const { return widget_; }

    // Puts what the control holds (see HeldChanges) on the window, where it
    // differs from what the window shows.
    virtual void ApplyHeld();

protected:
    explicit TControl(QWidget* widget) : widget_(widget) {}
    // Runs handler for an event the user caused, its changes of the controls
    // held until it ends; an exception that escapes it is shown by the
    // application, and the program goes on. While a file is read or written
    // (see BusyWork.h) the window takes no input, and no handler runs.
    void Fire(const TNotifyEvent& handler);

private:
    void ApplyEnabled(bool enabled);

    QWidget* widget_;
    std::optional<bool> heldEnabled_;
};
