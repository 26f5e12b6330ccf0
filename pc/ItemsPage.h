#pragma once
#include "pc/Page.h"

class QLabel;
class QSpinBox;
class QTableWidget;

namespace pc {

class NameChooser;

// The bag and the PC's items as tables: each entry's item (chosen by name,
// with completion) and quantity; entries added, removed and reordered.
class ItemsPage : public Page {
    Q_OBJECT
public:
    explicit ItemsPage(Session& session, QWidget* parent = nullptr);
    void Refresh() override;
    QTableWidget* TableOf(save::ItemStore store) const;

private:
    struct Store {
        save::ItemStore store;
        QString name;
        QLabel* capacity;
        QTableWidget* table;
        NameChooser* newItem;
        QSpinBox* newQuantity;
    };
    QWidget* BuildStore(Store& s);
    // The item as the games of the save's language name it, or its byte.
    QString ItemText(uint8_t item) const;
    void Put(const Store& s, const QString& step, const std::vector<save::ItemStack>& stacks);
    void EditEntry(const Store& s, int row, int column, int value);
    void Add(const Store& s);
    void Remove(const Store& s);
    void Shift(const Store& s, int by);

    Store bag_;
    Store pcItems_;
};

}  // namespace pc
