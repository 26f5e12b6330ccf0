/*
 * Shows every species as a table row at its dex number minus one, with check cells for owned and
 * seen, a line of totals and a filter by name or number. Refresh reads the document's Pokedex and
 * writes names and ticks with the table's signals blocked. A tick the user changes reaches Flip
 * through itemChanged, and Flip sends the whole Pokedex back with that one number added or
 * removed, as one undo step. SetAll does the same for every species at once. ApplyFilter only
 * hides rows and never changes the document.
 */
#include "pc/PokedexPage.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "game/SpeciesTable.h"
#include "pc/SlotNames.h"
#include "game/GameCounts.h"
#include "save/Pokedex.h"
#include "save/SaveLayout.h"

namespace pc {

namespace {
// Column 0 holds the padded number and column 1 the name; these two hold the flags.
constexpr int kOwnedColumn = 2, kSeenColumn = 3;

// The dex numbers 1 through kSpeciesCount in ascending order, so dex[0] is 1.
std::vector<uint8_t> AllDex() {
    std::vector<uint8_t> dex(game::kSpeciesCount);
    for (uint8_t n = 1; n <= game::kSpeciesCount; ++n) dex[n - 1] = n;
    return dex;
}
}  // namespace

PokedexPage::PokedexPage(Session& session, QWidget* parent) : Page(session, parent) {
    auto* top = new QHBoxLayout;
    filter_ = new QLineEdit;
    filter_->setClearButtonEnabled(true);
    auto* filterLabel = new QLabel(tr("Filte&r"));
    filterLabel->setBuddy(filter_);
    filter_->setAccessibleName(Spoken(filterLabel->text()));
    top->addWidget(filterLabel);
    top->addWidget(filter_, 1);
    auto* allOwned = new QPushButton(tr("All owned"));
    auto* allSeen = new QPushButton(tr("All seen"));
    auto* clear = new QPushButton(tr("Clear"));
    for (QPushButton* b : {allOwned, allSeen, clear}) {
        b->setAccessibleName(Spoken(b->text()));
        top->addWidget(b);
    }

    // One row per species. Each species fills row dex - 1, so every dex number must lie in
    // 1..kSpeciesCount for Refresh, Flip and ApplyFilter to find items there.
    table_ = new QTableWidget(game::kSpeciesCount, 4);
    table_->setHorizontalHeaderLabels({tr("No."), tr("Species"), tr("Owned"), tr("Seen")});
    table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table instead of stepping through its cells.
    table_->setTabKeyNavigation(false);
    table_->setAccessibleName(tr("Pokedex"));
    for (const game::Species& s : game::kSpecies) {
        const int row = s.dex - 1;
        // Dex 7 shows as "007". ApplyFilter matches both "7" and "007" for it.
        auto* number = new QTableWidgetItem(QString::number(s.dex).rightJustified(3, QLatin1Char('0')));
        number->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // Names start in English; Refresh renames them to the save's language.
        auto* name = new QTableWidgetItem(SpeciesText(s.internal, game::Language::English));
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        table_->setItem(row, 0, number);
        table_->setItem(row, 1, name);
        for (int column : {kOwnedColumn, kSeenColumn}) {
            auto* flag = new QTableWidgetItem;
            flag->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            flag->setCheckState(Qt::Unchecked);
            table_->setItem(row, column, flag);
        }
    }

    totals_ = new QLabel;
    auto* column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addWidget(totals_);
    column->addWidget(table_, 1);

    connect(filter_, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
    // Connected after every item exists, so building the table never reaches Flip.
    connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() == kOwnedColumn || item->column() == kSeenColumn) Flip(item->row(), item->column());
    });
    // Space on a row's flag cell ticks it, as on a check box.
    connect(allOwned, &QPushButton::clicked, this, [this] {
        // Only the owned flags are turned on here; the seen flags are left as they are.
        SetAll(true, false, true, tr("Pokedex: all owned"),
               tr("All %1 species are marked owned in the Pokedex now.").arg(int(game::kSpeciesCount)));
    });
    connect(allSeen, &QPushButton::clicked, this, [this] {
        SetAll(false, true, true, tr("Pokedex: all seen"),
               tr("All %1 species are marked seen in the Pokedex now.").arg(int(game::kSpeciesCount)));
    });
    connect(clear, &QPushButton::clicked, this, [this] {
        // Both flag sets are turned off.
        SetAll(true, true, false, tr("Pokedex: cleared"), tr("The Pokedex is cleared: no species owned or seen."));
    });
}

void PokedexPage::Refresh() {
    const save::Pokedex p = session_.Document().GetPokedex();
    const std::vector<uint8_t> owned = save::DexNumbersIn(p.owned), seen = save::DexNumbersIn(p.seen);
    // The arguments fill %1, %2 and %3 in turn, and %3 is replaced at both of its places.
    totals_->setText(tr("Owned: %1 of %3. Seen: %2 of %3.").arg(owned.size()).arg(seen.size()).arg(int(game::kSpeciesCount)));
    // Blocks itemChanged until the end of Refresh, so ticks set from the document are not taken
    // for user edits and sent back through Flip.
    const QSignalBlocker quiet(table_);
    const game::Language language = LanguageOf(session_.Document());
    bool renamed = false;
    for (const game::Species& s : game::kSpecies)
        if (const QString name = SpeciesText(s.internal, language); table_->item(s.dex - 1, 1)->text() != name) {
            table_->item(s.dex - 1, 1)->setText(name);
            renamed = true;
        }
    // The filter runs again only when a name changed, since matches on the shown name may now fall
    // on other rows.
    if (renamed) ApplyFilter();
    for (int row = 0; row < game::kSpeciesCount; ++row) {
        const uint8_t dex = uint8_t(row + 1);
        // binary_search gives the right answer only if DexNumbersIn returns its numbers in
        // ascending order.
        const bool isOwned = std::binary_search(owned.begin(), owned.end(), dex);
        const bool isSeen = std::binary_search(seen.begin(), seen.end(), dex);
        table_->item(row, kOwnedColumn)->setCheckState(isOwned ? Qt::Checked : Qt::Unchecked);
        table_->item(row, kSeenColumn)->setCheckState(isSeen ? Qt::Checked : Qt::Unchecked);
    }
}

void PokedexPage::Flip(int row, int column) {
    save::Pokedex p = session_.Document().GetPokedex();
    // A reference into p, so the change lands in the copy that is sent.
    auto& flags = column == kOwnedColumn ? p.owned : p.seen;
    std::vector<uint8_t> dex = save::DexNumbersIn(flags);
    const uint8_t number = uint8_t(row + 1);
    const bool on = table_->item(row, column)->checkState() == Qt::Checked;
    const auto at = std::find(dex.begin(), dex.end(), number);
    // Nothing is sent when the document already agrees with the tick, so no empty undo step is
    // made.
    if (on == (at != dex.end())) return;
    if (on) dex.push_back(number);
    else dex.erase(at);
    flags = save::WithDexNumbers(flags, dex);
    const QString species = table_->item(row, 1)->text();
    const QString step = column == kOwnedColumn ? (on ? tr("%1 owned") : tr("%1 not owned")).arg(species)
                                                : (on ? tr("%1 seen") : tr("%1 not seen")).arg(species);
    // p is captured by copy. If Change is refused, Page::Change refreshes the page, which puts the
    // tick back as the document has it.
    Change(step, [p](save::SaveDocument& d) { return d.SetPokedex(p); });
}

void PokedexPage::SetAll(bool owned, bool seen, bool on, const QString& step, const QString& done) {
    save::Pokedex p = session_.Document().GetPokedex();
    const std::vector<uint8_t> dex = on ? AllDex() : std::vector<uint8_t>{};
    if (owned) p.owned = save::WithDexNumbers(p.owned, dex);
    if (seen) p.seen = save::WithDexNumbers(p.seen, dex);
    // The Done notice is said only on success; a refusal is already said by Change.
    if (Change(step, [p](save::SaveDocument& d) { return d.SetPokedex(p); })) emit Said(done, Tone::Done);
}

void PokedexPage::ApplyFilter() {
    // A species is found by the name shown or by its English one.
    const QString text = filter_->text().trimmed();
    for (const game::Species& s : game::kSpecies) {
        const int row = s.dex - 1;
        // Matches the shown name or the English name in any case, or the exact number either
        // unpadded or padded. For example, "25" and "025" both match row 25 by number.
        const bool shown = text.isEmpty() || table_->item(row, 1)->text().contains(text, Qt::CaseInsensitive) ||
                           SpeciesText(s.internal, game::Language::English).contains(text, Qt::CaseInsensitive) ||
                           QString::number(row + 1) == text || table_->item(row, 0)->text() == text;
        table_->setRowHidden(row, !shown);
    }
}

}  // namespace pc
