/*
 * Edits the save's two item stores, the bag and the PC items, each as a table with its capacity
 * line, order buttons and an add row. Every edit reads the store's current stacks from the
 * document, alters a copy and hands the whole list back through Put, which makes one named Change;
 * Refresh fills the tables from the document again. Cell edits go through EntryDelegate, which
 * calls EditEntry rather than writing into the table model.
 */
#include "pc/ItemsPage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "pc/NameChoosers.h"
#include "pc/NumberBox.h"
#include "pc/SlotNames.h"
#include "pc/RefusalWording.h"
#include "save/ItemList.h"
#include "save/NameLookup.h"
#include "save/SaveLayout.h"

namespace pc {

namespace {

// Edits an entry in its cell: the item with a chooser, the quantity with a
// spin box; what is chosen goes to the page, which asks the document.
class EntryDelegate : public QStyledItemDelegate {
public:
    EntryDelegate(QObject* parent, std::function<void(int, int, int)> edit, std::function<void(const QString&)> say,
                  std::function<game::Language()> language)
        : QStyledItemDelegate(parent), edit_(std::move(edit)), say_(std::move(say)), language_(std::move(language)) {}

    // Column 0 edits the item by name in the save's language; any other column gets a quantity box
    // from 1 to kMostItemQuantity, whose Beyond signal turns an out-of-range typed value into a
    // message through say_.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        if (index.column() == 0) return ItemChooser(language_(), parent);
        auto* box = new NumberBox(parent);
        box->setRange(1, save::kMostItemQuantity);
        box->setAccessibleName(ItemsPage::tr("Quantity"));
        connect(box, &NumberBox::Beyond, box, [this, box](const QString& typed) {
            say_(BeyondRangeText(box->accessibleName(), box->LeastTyped(), box->maximum(), typed));
        });
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        // Editors start from the UserRole value Refresh stored, the item code or the quantity, not
        // from the shown text.
        const int value = index.data(Qt::UserRole).toInt();
        if (auto* box = qobject_cast<NameChooser*>(editor)) box->ShowCode(value);
        else static_cast<QSpinBox*>(editor)->setValue(value);
    }
    // The model is left untouched: the value goes to the page through edit_, which changes the
    // document.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
        const int value = index.column() == 0 ? static_cast<NameChooser*>(editor)->Code()
                                              : static_cast<QSpinBox*>(editor)->value();
        edit_(index.row(), index.column(), value);
    }

private:
    // Called with row, column and value; BuildStore makes it forward to EditEntry for its store.
    std::function<void(int, int, int)> edit_;
    std::function<void(const QString&)> say_;
    std::function<game::Language()> language_;
};

}  // namespace

ItemsPage::ItemsPage(Session& session, QWidget* parent) : Page(session, parent) {
    bag_.store = save::ItemStore::Bag;
    bag_.name = tr("Bag");
    pcItems_.store = save::ItemStore::PcItems;
    pcItems_.name = tr("PC items");
    auto* inner = new QWidget;
    auto* columns = new QHBoxLayout(inner);
    columns->addWidget(BuildStore(bag_));
    columns->addWidget(BuildStore(pcItems_));
    FillScrolled(this, inner);
}

QWidget* ItemsPage::BuildStore(Store& s) {
    auto* group = new QGroupBox(s.name);
    auto* column = new QVBoxLayout(group);
    s.capacity = new QLabel;
    column->addWidget(s.capacity);
    s.table = new QTableWidget(0, 2);
    s.table->setHorizontalHeaderLabels({tr("Item"), tr("Quantity")});
    s.table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    s.table->setSelectionBehavior(QAbstractItemView::SelectRows);
    s.table->setSelectionMode(QAbstractItemView::SingleSelection);
    s.table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    // Tab leaves the table for the next widget rather than walking its cells.
    s.table->setTabKeyNavigation(false);
    s.table->setAccessibleName(s.name);
    // The Store is a member of the page, so this pointer stays valid for the lambdas as long as
    // the page does.
    const Store* store = &s;
    s.table->setItemDelegate(new EntryDelegate(
        s.table, [this, store](int row, int column, int value) { EditEntry(*store, row, column, value); },
        [this](const QString& text) { emit Said(text); }, [this] { return LanguageOf(session_.Document()); }));
    column->addWidget(s.table, 1);

    auto* order = new QHBoxLayout;
    auto* remove = new QPushButton(tr("Remove"));
    auto* up = new QPushButton(tr("Move up"));
    auto* down = new QPushButton(tr("Move down"));
    for (QPushButton* b : {remove, up, down}) {
        // Both stores show the same buttons, so each accessible name carries the store's name in
        // brackets after Spoken's text.
        b->setAccessibleName(Spoken(b->text()) + QStringLiteral(" (") + s.name + QStringLiteral(")"));
        order->addWidget(b);
    }
    order->addStretch();
    column->addLayout(order);

    auto* adding = new QHBoxLayout;
    s.newItem = ItemChooser(LanguageOf(session_.Document()), this);
    s.newItem->setAccessibleName(tr("New item (%1)").arg(s.name));
    // Starts with nothing chosen, so the placeholder shows rather than a first item.
    s.newItem->setCurrentIndex(-1);
    s.newItem->lineEdit()->setPlaceholderText(tr("Item to add"));
    s.newQuantity = NumberField(1, save::kMostItemQuantity, this);
    s.newQuantity->setAccessibleName(tr("New quantity (%1)").arg(s.name));
    auto* add = new QPushButton(tr("Add"));
    add->setAccessibleName(Spoken(add->text()) + QStringLiteral(" (") + s.name + QStringLiteral(")"));
    adding->addWidget(s.newItem, 1);
    adding->addWidget(s.newQuantity);
    adding->addWidget(add);
    column->addLayout(adding);

    connect(add, &QPushButton::clicked, this, [this, store] { Add(*store); });
    // What was typed to add to one save is not offered to the next.
    connect(&session_, &Session::Opened, this, [store] {
        // Cleared only when it holds something: each clearing tells a screen reader.
        if (store->newItem->currentIndex() == -1 && store->newItem->currentText().isEmpty()) return;
        store->newItem->setCurrentIndex(-1);
        store->newItem->clearEditText();
    });
    connect(remove, &QPushButton::clicked, this, [this, store] { Remove(*store); });
    connect(up, &QPushButton::clicked, this, [this, store] { Shift(*store, -1); });
    connect(down, &QPushButton::clicked, this, [this, store] { Shift(*store, +1); });
    return group;
}

QString ItemsPage::ItemText(uint8_t item) const {
    if (const auto name = save::ItemName(item, LanguageOf(session_.Document()))) return QString::fromStdString(*name);
    // With no name for the byte, its value as two upper-case hex digits: 10 gives "0x0A".
    return QStringLiteral("0x%1").arg(QString::number(item, 16).toUpper().rightJustified(2, QLatin1Char('0')));
}

QTableWidget* ItemsPage::TableOf(save::ItemStore store) const {
    // Any store other than the bag gives the PC items table.
    return store == save::ItemStore::Bag ? bag_.table : pcItems_.table;
}

void ItemsPage::Refresh() {
    for (Store* s : {&bag_, &pcItems_}) {
        // The add chooser follows the language the save is read in.
        s->newItem->ShowLanguage(LanguageOf(session_.Document()));
        const std::vector<save::ItemStack> stacks = session_.Document().GetItems(s->store);
        s->capacity->setText(tr("%1 of %2 entries").arg(stacks.size()).arg(save::CapacityOf(s->store)));
        // The current row is restored when it still exists after the row count changes; a list
        // shortened past it loses the selection.
        const int selected = s->table->currentRow();
        s->table->setRowCount(int(stacks.size()));
        for (int row = 0; row < int(stacks.size()); ++row) {
            // Cells hold the shown text and, under UserRole, the raw value the delegate's editors
            // start from.
            auto* item = new QTableWidgetItem(ItemText(stacks[size_t(row)].item));
            item->setData(Qt::UserRole, stacks[size_t(row)].item);
            auto* quantity = new QTableWidgetItem(QString::number(stacks[size_t(row)].quantity));
            quantity->setData(Qt::UserRole, stacks[size_t(row)].quantity);
            s->table->setItem(row, 0, item);
            s->table->setItem(row, 1, quantity);
        }
        if (selected >= 0 && selected < s->table->rowCount()) s->table->setCurrentCell(selected, 0);
    }
}

// The step is named after the store, as "Bag: remove …", and the whole new list replaces the
// store's through SetItems.
void ItemsPage::Put(const Store& s, const QString& step, const std::vector<save::ItemStack>& stacks) {
    const save::ItemStore store = s.store;
    Change(QStringLiteral("%1: %2").arg(s.name, step),
           [store, stacks](save::SaveDocument& d) { return d.SetItems(store, stacks); });
}

void ItemsPage::EditEntry(const Store& s, int row, int column, int value) {
    std::vector<save::ItemStack> stacks = session_.Document().GetItems(s.store);
    // A row the document no longer has is ignored.
    if (row < 0 || size_t(row) >= stacks.size()) return;
    save::ItemStack& entry = stacks[size_t(row)];
    if (column == 0) {
        // A negative code means the typed text named no item; Refresh puts the cell back to the
        // stored item.
        if (value < 0) {
            emit Said(tr("That is no item of the games."));
            return Refresh();
        }
        // An unchanged value asks nothing of the document.
        if (entry.item == value) return;
        const QString step = tr("%1 → %2").arg(ItemText(entry.item), ItemText(uint8_t(value)));
        entry.item = uint8_t(value);
        Put(s, step, stacks);
    } else {
        if (entry.quantity == value) return;
        // The step reads like "POTION ×3 → ×5".
        const QString step = tr("%1 ×%2 → ×%3").arg(ItemText(entry.item)).arg(entry.quantity).arg(value);
        entry.quantity = uint8_t(value);
        Put(s, step, stacks);
    }
}

void ItemsPage::Add(const Store& s) {
    const int item = s.newItem->Code();
    // Unknown text is not added: the chooser is given the nearest item instead, and the user
    // presses Add again to take it.
    if (item < 0) {
        const QString typed = s.newItem->currentText().trimmed();
        s.newItem->OfferNearest();
        emit Said(tr("%1 is no item of these games. The nearest, %2, is put in its place: Add takes it.")
                      .arg(typed, s.newItem->currentText()));
        return;
    }
    const save::ItemStore store = s.store;
    const uint8_t quantity = uint8_t(s.newQuantity->value());
    if (!Change(QStringLiteral("%1: %2").arg(s.name, tr("add %1 ×%2").arg(ItemText(uint8_t(item))).arg(quantity)),
                [store, item, quantity](save::SaveDocument& d) { return d.AddItem(store, uint8_t(item), quantity); }))
        return;
    // The entry that took the last of them is the one shown.
    const std::vector<save::ItemStack> stacks = session_.Document().GetItems(s.store);
    // The last stack of that item is searched from the back, and its reverse position turns into a
    // row: in five stacks with the match at index 3, rend − last is 4, so row 3 is chosen.
    const auto last = std::find_if(stacks.rbegin(), stacks.rend(), [item](const save::ItemStack& e) { return e.item == item; });
    s.table->setCurrentCell(int(stacks.rend() - last) - 1, 0);
}

void ItemsPage::Remove(const Store& s) {
    std::vector<save::ItemStack> stacks = session_.Document().GetItems(s.store);
    const int row = s.table->currentRow();
    // With nothing chosen, or a row past the list, the user is asked to choose instead of the
    // document being changed.
    if (row < 0 || size_t(row) >= stacks.size()) {
        emit Said(tr("Choose an entry to remove first."));
        return;
    }
    const QString step = tr("remove %1").arg(ItemText(stacks[size_t(row)].item));
    stacks.erase(stacks.begin() + row);
    Put(s, step, stacks);
}

void ItemsPage::Shift(const Store& s, int by) {
    std::vector<save::ItemStack> stacks = session_.Document().GetItems(s.store);
    const int row = s.table->currentRow();
    const int to = row + by;
    // Both ends must lie in the list: the first row moving up or the last moving down does
    // nothing.
    if (row < 0 || to < 0 || size_t(row) >= stacks.size() || size_t(to) >= stacks.size()) return;
    const QString step = (by < 0 ? tr("%1 up") : tr("%1 down")).arg(ItemText(stacks[size_t(row)].item));
    std::swap(stacks[size_t(row)], stacks[size_t(to)]);
    Put(s, step, stacks);
    // The selection moves with the entry to its new row.
    s.table->setCurrentCell(to, 0);
}

}  // namespace pc
