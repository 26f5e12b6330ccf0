#pragma once
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>

#include "ui/TControl.h"

class QComboBox;

// A drop-down list: the user picks an item and never types. Selecting an
// item from code fires nothing; OnChange fires when the user picks one, by
// mouse or keyboard, even the item already selected.
class TComboBox : public TControl {
public:
    explicit TComboBox(QWidget* parent);
    void Add(std::string_view item);
    void Clear();
    int Count() const;
    std::string Item(int index) const;
    // Changes an item's text; the selection stays and nothing fires.
    void SetItem(int index, std::string_view item);
    int ItemIndex() const;  // -1: no selection
    void SetItemIndex(int index);

    TNotifyEvent OnChange;

    void ApplyHeld() override;

private:
    // The items, where they changed, and the selection held while a
    // handler runs (see HeldChanges).
    struct Held {
        std::optional<QStringList> items;
        int index = -1;
    };
    Held& HeldState();
    // The items held, made from those shown where none are yet.
    QStringList& HeldItems();
    QStringList Items() const;

    QComboBox* combo_;
    std::optional<Held> held_;
};
