#pragma once
#include "pc/Page.h"

class QLabel;
class QLineEdit;
class QTableWidget;

namespace pc {

// The 151 species with their owned and seen flags and how many of each, a
// filter by name or number, and the flags set or cleared for all at once.
class PokedexPage : public Page {
    Q_OBJECT
public:
    explicit PokedexPage(Session& session, QWidget* parent = nullptr);
    void Refresh() override;
    QTableWidget* Table() const { return table_; }
    QLineEdit* Filter() const { return filter_; }
    // "Owned: 12 of 151. Seen: 40 of 151."
    QLabel* Totals() const { return totals_; }
    // Every species marked or unmarked as one step named step, said by done.
    void SetAll(bool owned, bool seen, bool on, const QString& step, const QString& done);

private:
    void Flip(int row, int column);
    void ApplyFilter();

    QLineEdit* filter_;
    QLabel* totals_;
    QTableWidget* table_;
};

}  // namespace pc
