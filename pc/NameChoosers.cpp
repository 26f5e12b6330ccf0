#include "pc/NameChoosers.h"

#include <QCompleter>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>
#include <vector>

#include "game/ItemTable.h"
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
    std::vector<std::pair<QString, int>> names;
    for (const game::Item& i : game::kItems)
        if (const auto name = save::ItemName(i.id)) names.push_back({QString::fromStdString(*name), i.id});
    return Chooser(names, parent);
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
    if (index < 0) return -1;
    return box->itemData(index).toInt();
}

}  // namespace pc
