/*
 * Wraps a non-editable ChooserWidget combo box whose item and index changes, while HeldChanges is
 * holding, go to a held copy instead of the widget. Reads answer from that copy, and ApplyHeld
 * writes it to the widget once, only where it differs.
 */
#include "ui/TComboBox.h"

#include "ui/ChooserWidget.h"
#include "ui/HeldChanges.h"
#include "ui/Text8.h"

TComboBox::TComboBox(QWidget* parent) : TControl(new ChooserWidget(parent)), combo_(static_cast<QComboBox*>(Widget())) {
    combo_->setEditable(false);
    combo_->setMaxVisibleItems(16);
    // activated is emitted for the user's choices, not for setCurrentIndex, so changes made by
    // code fire no OnChange.
    QObject::connect(combo_, &QComboBox::activated, combo_, [this](int) { Fire(OnChange); });
}

QStringList TComboBox::Items() const {
    QStringList items;
    for (int i = 0; i < combo_->count(); ++i) items.push_back(combo_->itemText(i));
    return items;
}

TComboBox::Held& TComboBox::HeldState() {
    // The first held change takes a snapshot of the current index, leaving the items unset until a
    // change touches them; every call registers the control, which HeldChanges keeps only once.
    if (!held_) held_ = Held{std::nullopt, combo_->currentIndex()};
    HeldChanges::Hold(*this);
    return *held_;
}

QStringList& TComboBox::HeldItems() {
    Held& held = HeldState();
    // The items are copied from the widget on first need, so held edits work on the full list.
    if (!held.items) held.items = Items();
    return *held.items;
}

void TComboBox::Add(std::string_view item) {
    if (HeldChanges::Holding()) {
        HeldItems().push_back(ui::FromText8(item));
        return;
    }
    // Qt selects the first item added to an empty list; a list here stays
    // without a selection until code or the user makes one.
    int selected = combo_->currentIndex();
    combo_->addItem(ui::FromText8(item));
    combo_->setCurrentIndex(selected);
}

void TComboBox::Clear() {
    if (HeldChanges::Holding()) {
        // Clearing while held sets an empty list and no selection, so Count gives 0 and ItemIndex
        // -1 until applied.
        HeldState() = Held{QStringList(), -1};
        return;
    }
    combo_->clear();
}

int TComboBox::Count() const { return held_ && held_->items ? int(held_->items->size()) : combo_->count(); }

std::string TComboBox::Item(int index) const {
    return ui::ToText8(held_ && held_->items ? held_->items->value(index) : combo_->itemText(index));
}

void TComboBox::SetItem(int index, std::string_view item) {
    if (HeldChanges::Holding()) {
        QStringList& items = HeldItems();
        if (index >= 0 && index < items.size()) items[index] = ui::FromText8(item);
        return;
    }
    combo_->setItemText(index, ui::FromText8(item));
}

int TComboBox::ItemIndex() const { return held_ ? held_->index : combo_->currentIndex(); }

void TComboBox::SetItemIndex(int index) {
    if (HeldChanges::Holding()) {
        const int count = Count();
        // An index outside the held count becomes -1: with three items, 5 is stored as -1.
        HeldState().index = index >= 0 && index < count ? index : -1;
        return;
    }
    combo_->setCurrentIndex(index);
}

void TComboBox::ApplyHeld() {
    if (held_) {
        // held_ is emptied before the widget is touched, so reads made from the widget's own
        // signals answer from the widget.
        const Held held = *std::exchange(held_, std::nullopt);
        // The list is rebuilt only when it differs, and the index is set only when it changed.
        if (held.items && *held.items != Items()) {
            combo_->clear();
            combo_->addItems(*held.items);
        }
        if (combo_->currentIndex() != held.index) combo_->setCurrentIndex(held.index);
    }
    TControl::ApplyHeld();
}
