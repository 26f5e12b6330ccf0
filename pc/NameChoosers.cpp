#include "pc/NameChoosers.h"

#include <QCompleter>
#include <QCoreApplication>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>
#include <vector>

#include "game/ItemTable.h"
#include "game/MachinePrefixes.h"
#include "game/MoveTable.h"
#include "game/SpeciesTable.h"
#include "save/NameLookup.h"

namespace pc {

namespace {

QComboBox* Chooser(std::vector<std::pair<QString, int>> names, QWidget* parent) {
    std::sort(names.begin(), names.end());
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    for (const auto& [name, code] : names) box->addItem(name, code);
    box->completer()->setCompletionMode(QCompleter::PopupCompletion);
    box->completer()->setFilterMode(Qt::MatchContains);
    box->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    return box;
}

}  // namespace

QComboBox* SpeciesChooser(QWidget* parent) {
    std::vector<std::pair<QString, int>> names;
    for (const game::Species& s : game::kSpecies)
        names.push_back({QString::fromStdString(save::SpeciesName(s.internal).value_or(s.name)), s.internal});
    return Chooser(names, parent);
}

QComboBox* MoveChooser(QWidget* parent) {
    std::vector<std::pair<QString, int>> names;
    for (const game::Move& m : game::kMoves) names.push_back({QString::fromUtf8(m.name), m.number});
    QComboBox* box = Chooser(names, parent);
    box->insertItem(0, QStringLiteral("—"), 0);
    return box;
}

QComboBox* ItemChooser(QWidget* parent) {
    // The items the game gives, under the headings of its kinds: the bag's
    // own, key items, HMs and TMs.
    enum Group { Items, KeyItems, Hms, Tms };
    const QString headings[] = {QCoreApplication::translate("pc::NameChoosers", "Items"),
                                QCoreApplication::translate("pc::NameChoosers", "Key items"),
                                QCoreApplication::translate("pc::NameChoosers", "HMs"),
                                QCoreApplication::translate("pc::NameChoosers", "TMs")};
    std::vector<std::pair<QString, int>> groups[4];
    for (const game::Item& i : game::kItems) {
        if (!game::GameGivesItem(i.id)) continue;
        const auto name = save::ItemName(i.id);
        if (!name) continue;
        const Group group = i.id >= game::kFirstTm ? Tms : i.id >= game::kFirstHm ? Hms : i.key ? KeyItems : Items;
        groups[group].push_back({QString::fromStdString(*name), i.id});
    }
    auto* box = Chooser({}, parent);
    auto* rows = qobject_cast<QStandardItemModel*>(box->model());
    QStringList names;
    for (int g = Items; g <= Tms; ++g) {
        std::sort(groups[g].begin(), groups[g].end());
        if (g != Items) box->insertSeparator(box->count());
        box->addItem(headings[g]);
        QStandardItem* heading = rows->item(box->count() - 1);
        heading->setFlags(Qt::NoItemFlags);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        for (const auto& [name, code] : groups[g]) {
            box->addItem(name, code);
            names << name;
        }
    }
    // Completion offers the items alone, not their headings.
    box->completer()->setModel(new QStringListModel(names, box->completer()));
    return box;
}

void ShowCode(QComboBox* box, int code) {
    const QSignalBlocker quiet(box);
    int index = box->findData(code);
    if (index < 0) {
        box->addItem(QStringLiteral("0x%1").arg(QString::number(code, 16).toUpper().rightJustified(2, QLatin1Char('0'))),
                     code);
        index = box->count() - 1;
    }
    box->setCurrentIndex(index);
    // Set only where it differs: a screen reader hears each text set.
    if (box->lineEdit() && box->lineEdit()->text() != box->itemText(index)) box->lineEdit()->setText(box->itemText(index));
}

int CodeOfChoice(const QComboBox* box) {
    const QString typed = box->currentText().trimmed();
    int index = box->findText(typed, Qt::MatchFixedString);
    // A heading names no item.
    if (index < 0 || !box->itemData(index).isValid()) return -1;
    return box->itemData(index).toInt();
}

}  // namespace pc
