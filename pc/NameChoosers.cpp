/*
 * Provides editable combo boxes that list species, moves or items by name in one language, each
 * entry carrying its game code as item data. List rebuilds the entries sorted by a collator for
 * the language, puts a "—" entry coded 0 first for moves, and places bold headings that cannot be
 * chosen between the item groups. Typed text goes through the save's name lookup: TakeTyped
 * selects and activates the entry it resolves to, Code reports the code of the current text, and
 * OfferNearest puts the nearest known name in its place. ShowLanguage relists while keeping the
 * chosen code, and ShowCode adds a hex entry for a code the list lacks.
 */
#include "pc/NameChoosers.h"

#include <QCollator>
#include <QCompleter>
#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStringListModel>
#include <algorithm>
#include <map>
#include <vector>

#include "game/ItemTable.h"
#include "game/MachinePrefixes.h"
#include "game/MoveTable.h"
#include "game/SpeciesTable.h"
#include "save/NameLookup.h"

namespace pc {

namespace {

using Names = std::vector<std::pair<QString, int>>;

QString Text(const std::optional<std::string>& name) { return QString::fromStdString(name.value_or(std::string())); }

// In the order a reader of language looks for them: ä beside a, hiragana
// and katakana in the order of the kana. The collator is made once a
// language, for the choosers of every page.
void Sort(Names& names, game::Language language) {
    // Collators are cached in a static map keyed by language; try_emplace makes an entry only the
    // first time, and made says whether it still needs its locale and case setting.
    static std::map<game::Language, QCollator> collators;
    auto [at, made] = collators.try_emplace(language);
    if (made) {
        const std::string_view code = game::CodeOf(language);
        at->second = QCollator(QLocale(QString::fromLatin1(code.data(), qsizetype(code.size()))));
        at->second.setCaseSensitivity(Qt::CaseInsensitive);
    }
    const QCollator& collator = at->second;
    // stable_sort keeps the table's order wherever the collator ranks names equal, such as the
    // empty text Text gives for a missing name.
    std::stable_sort(names.begin(), names.end(),
                     [&](const auto& a, const auto& b) { return collator.compare(a.first, b.first) < 0; });
}

void Add(QComboBox* box, const Names& names) {
    for (const auto& [name, code] : names) box->addItem(name, code);
}

save::NameMatch Find(NameChooser::Kind kind, const std::string& typed, game::Language language) {
    switch (kind) {
        case NameChooser::Kind::Species: return save::FindSpecies(typed, language);
        case NameChooser::Kind::Moves: return save::FindMove(typed, language);
        case NameChooser::Kind::Items: break;
    }
    return save::FindItem(typed, language);
}

}  // namespace

NameChooser::NameChooser(Kind kind, game::Language language, QWidget* parent)
    : QComboBox(parent), kind_(kind), language_(language) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    completer()->setCompletionMode(QCompleter::PopupCompletion);
    completer()->setFilterMode(Qt::MatchContains);
    completer()->setCaseSensitivity(Qt::CaseInsensitive);
    // After the combo box's own handler, which takes a name listed.
    connect(lineEdit(), &QLineEdit::editingFinished, this, &NameChooser::TakeTyped);
    List();
}

void NameChooser::TakeTyped() {
    const QString typed = currentText().trimmed();
    // Text that matches an entry, ignoring case, was already taken by the combo box's own handler;
    // empty text leaves the choice alone.
    if (typed.isEmpty() || findText(typed, Qt::MatchFixedString) >= 0) return;
    const int code = Code();
    // Text the lookup cannot resolve to a listed code stays as typed.
    if (code < 0) return;
    setCurrentIndex(findData(code));
    // setCurrentIndex raises no activated signal, so it is emitted here and listeners treat the
    // resolved name as a choice.
    emit activated(currentIndex());
}

void NameChooser::ShowLanguage(game::Language language) {
    if (language == language_) return;
    const QSignalBlocker quiet(this);
    language_ = language;
    // The current code is read before List clears the entries; no selection or a heading gives -1,
    // and the choice is then cleared.
    const int code = currentIndex() >= 0 && itemData(currentIndex()).isValid() ? itemData(currentIndex()).toInt() : -1;
    List();
    if (code >= 0) ShowCode(code);
    else setCurrentIndex(-1);
}

void NameChooser::List() {
    const QSignalBlocker quiet(this);
    clear();
    Names names;
    switch (kind_) {
        case Kind::Species:
            for (const game::Species& s : game::kSpecies) names.push_back({Text(save::SpeciesName(s.internal, language_)), s.internal});
            Sort(names, language_);
            Add(this, names);
            return;
        case Kind::Moves:
            for (const game::Move& m : game::kMoves) names.push_back({Text(save::MoveName(m.number, language_)), m.number});
            Sort(names, language_);
            // The dash, coded 0, goes in after sorting so it stays at the top.
            addItem(QStringLiteral("—"), 0);
            Add(this, names);
            return;
        case Kind::Items: break;
    }
    // The items the game gives, under the headings of its kinds: the bag's
    // own, key items, HMs and TMs.
    enum Group { Items, KeyItems, Hms, Tms };
    const QString headings[] = {QCoreApplication::translate("pc::NameChoosers", "Items"),
                                QCoreApplication::translate("pc::NameChoosers", "Key items"),
                                QCoreApplication::translate("pc::NameChoosers", "HMs"),
                                QCoreApplication::translate("pc::NameChoosers", "TMs")};
    Names groups[4];
    for (const game::Item& i : game::kItems) {
        if (!game::GameGivesItem(i.id)) continue;
        const auto name = save::ItemName(i.id, language_);
        if (!name) continue;
        // Ranges are tested from the highest start down, so an id at or past kFirstTm is a TM even
        // though it is also past kFirstHm.
        const Group group = i.id >= game::kFirstTm ? Tms : i.id >= game::kFirstHm ? Hms : i.key ? KeyItems : Items;
        groups[group].push_back({QString::fromStdString(*name), i.id});
    }
    auto* rows = qobject_cast<QStandardItemModel*>(model());
    QStringList listed;
    for (int g = Items; g <= Tms; ++g) {
        Sort(groups[g], language_);
        // A separator goes before every heading but the first.
        if (g != Items) insertSeparator(count());
        addItem(headings[g]);
        QStandardItem* heading = rows->item(count() - 1);
        // A heading has no data and no flags, so it cannot be chosen and Code turns it into -1.
        heading->setFlags(Qt::NoItemFlags);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        Add(this, groups[g]);
        for (const auto& [name, code] : groups[g]) listed << name;
    }
    // Completion offers the items alone, not their headings.
    completer()->setModel(new QStringListModel(listed, completer()));
}

void NameChooser::ShowCode(int code) {
    const QSignalBlocker quiet(this);
    int index = findData(code);
    if (index < 0) {
        // A code the list lacks is added as two-digit upper-case hex, so 10 shows as "0x0A" and
        // the save's value can still be shown and kept.
        addItem(QStringLiteral("0x%1").arg(QString::number(code, 16).toUpper().rightJustified(2, QLatin1Char('0'))), code);
        index = count() - 1;
    }
    setCurrentIndex(index);
    // Set only where it differs: a screen reader hears each text set.
    if (lineEdit() && lineEdit()->text() != itemText(index)) lineEdit()->setText(itemText(index));
}

int NameChooser::Code() const {
    const QString typed = currentText().trimmed();
    const int index = findText(typed, Qt::MatchFixedString);
    // A heading names no item.
    if (index >= 0) return itemData(index).isValid() ? itemData(index).toInt() : -1;
    // Text that matches no entry goes to the lookup; its code counts only when the list holds it,
    // so an item the game does not give, or one without a name, gives -1.
    const save::NameMatch match = Find(kind_, typed.toStdString(), language_);
    return match.code && findData(*match.code) >= 0 ? *match.code : -1;
}

QString NameChooser::NearestName() const {
    return QString::fromStdString(Find(kind_, currentText().trimmed().toStdString(), language_).nearest);
}

void NameChooser::OfferNearest() {
    const QString nearest = NearestName();
    if (nearest.isEmpty()) return;
    setEditText(nearest);
    // Selecting the whole suggestion lets the next keystroke replace it.
    lineEdit()->selectAll();
}

NameChooser* SpeciesChooser(game::Language language, QWidget* parent) {
    return new NameChooser(NameChooser::Kind::Species, language, parent);
}

NameChooser* MoveChooser(game::Language language, QWidget* parent) {
    return new NameChooser(NameChooser::Kind::Moves, language, parent);
}

NameChooser* ItemChooser(game::Language language, QWidget* parent) {
    return new NameChooser(NameChooser::Kind::Items, language, parent);
}

}  // namespace pc
