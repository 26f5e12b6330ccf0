/*
 * Builds the All boxes dialog, one row per box of the layout. Each row shows the box's label, its
 * count against capacity and a summary of its species. Rows for boxes the file does not hold are
 * disabled. The row of shownBox starts current, and Chosen returns the current row's index, or
 * nothing for a disabled row.
 */
#include "pc/BoxesOverview.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "pc/ButtonsInTabOrder.h"
#include "pc/Page.h"
#include "pc/SlotNames.h"

namespace pc {

QString SpeciesSummary(const std::vector<save::Member>& members, game::Language language) {
    // Species with their counts, in order of first appearance, found by a linear search. Species
    // codes 1, 4, 1, 1 give two entries: 1 counted 3, then 4 counted 1.
    std::vector<std::pair<uint8_t, int>> counts;
    for (const save::Member& m : members) {
        auto known = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == m.record.species; });
        if (known == counts.end()) counts.emplace_back(m.record.species, 1);
        else ++known->second;
    }
    QStringList parts;
    for (const auto& [species, count] : counts)
        parts << (count > 1 ? BoxesOverview::tr("%1 ×%2").arg(SpeciesText(species, language)).arg(count)
                            : SpeciesText(species, language));
    return parts.join(QStringLiteral(", "));
}

BoxesOverview::BoxesOverview(const save::SaveDocument& document, int shownBox, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("All boxes"));
    auto* layout = new QVBoxLayout(this);
    list_ = new QTreeWidget;
    auto* label = new QLabel(tr("&Boxes"));
    label->setBuddy(list_);
    list_->setAccessibleName(Spoken(label->text()));
    list_->setRootIsDecorated(false);
    list_->setAllColumnsShowFocus(true);
    list_->setHeaderLabels({tr("Box"), tr("Members"), tr("Species")});
    const game::Language language = LanguageOf(document);
    const save::SaveLayout& l = document.Layout();
    for (uint8_t b = 0; b < l.boxCount; ++b) {
        const auto members = document.GetBox(b);
        const QString box = b == document.CurrentBox() ? tr("Box %1, current").arg(b + 1) : tr("Box %1").arg(b + 1);
        // GetBox gives nothing for a box the file does not hold, and all three cells say so.
        const QString count = members ? tr("%1 of %2").arg(members->size()).arg(l.boxCapacity) : tr("not in this file");
        const QString species = !members || members->empty() ? tr("empty") : SpeciesSummary(*members, language);
        auto* row = new QTreeWidgetItem(list_, {box, count, species});
        // A row is read as a screen reader's one line: the box, its count, its species.
        row->setData(0, Qt::AccessibleTextRole, tr("%1: %2, %3").arg(box, count, species));
        // The user cannot pick a disabled row, but Chosen and the activation handler still check
        // the flag, as shownBox itself may be such a box.
        if (!members) row->setFlags(row->flags() & ~Qt::ItemIsEnabled);
    }
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The row index equals the box index, since rows are added in box order.
    list_->setCurrentItem(list_->topLevelItem(shownBox));
    connect(list_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        // Activating a disabled row does nothing.
        if (item->flags() & Qt::ItemIsEnabled) accept();
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    QPushButton* open = buttons->addButton(tr("&Open the box"), QDialogButtonBox::AcceptRole);
    open->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(label);
    layout->addWidget(list_, 1);
    layout->addWidget(buttons);
    TabThroughButtonsInTheirOrder(buttons);
    // The dialog is at least 560 by 420, and larger where its contents need it.
    resize(sizeHint().expandedTo(QSize(560, 420)));
}

std::optional<int> BoxesOverview::Chosen() const {
    QTreeWidgetItem* item = list_->currentItem();
    // No current row, or a disabled one, gives nothing.
    if (!item || !(item->flags() & Qt::ItemIsEnabled)) return std::nullopt;
    // The index counts from 0, like the boxes.
    return list_->indexOfTopLevelItem(item);
}

}  // namespace pc
