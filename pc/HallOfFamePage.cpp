/*
 * Shows the Hall of Fame the document holds as a tree of teams and their members, with the entry
 * count above, and clears it after asking. Refresh rebuilds the tree from GetHallOfFame each time;
 * ClearAll asks through a message box and changes the document as one named step.
 */
#include "pc/HallOfFamePage.h"

#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "pc/SlotNames.h"
#include "save/HallOfFame.h"
#include "save/SaveLayout.h"

namespace pc {

HallOfFamePage::HallOfFamePage(Session& session, QWidget* parent) : Page(session, parent) {
    count_ = new QLabel;
    teams_ = new QTreeWidget;
    teams_->setHeaderLabels({tr("Team"), tr("Level")});
    teams_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    teams_->setAccessibleName(tr("Hall of Fame teams"));
    clear_ = new QPushButton(tr("Clear the Hall of Fame"));
    clear_->setAccessibleName(Spoken(clear_->text()));
    auto* column = new QVBoxLayout(this);
    column->addWidget(count_);
    column->addWidget(teams_, 1);
    column->addWidget(clear_, 0, Qt::AlignLeft);
    connect(clear_, &QPushButton::clicked, this, [this] { ClearAll(); });
}

void HallOfFamePage::ClearAll() {
    const save::HallOfFame hall = session_.Document().GetHallOfFame();
    QMessageBox question(QMessageBox::Question, tr("Clear the Hall of Fame"),
                         tr("Forget the %n team(s) the Hall of Fame shows, and its count, as in a new game? Until you "
                            "write the save, Edit, Undo (Ctrl+Z) brings them back.",
                            nullptr, int(hall.Shown().size())),
                         QMessageBox::Cancel, this);
    QPushButton* clear = question.addButton(tr("&Clear"), QMessageBox::DestructiveRole);
    // Cancel is the default, so Enter or closing the box leaves the Hall of Fame as it is; only
    // the Clear button goes on.
    question.setDefaultButton(QMessageBox::Cancel);
    question.exec();
    if (question.clickedButton() != clear) return;
    // The edit returns no verdict, meaning no refusal; the message after it is sent only when
    // Change returns true.
    if (!Change(tr("Hall of Fame cleared"), [](save::SaveDocument& d) -> save::EditVerdict {
            d.ClearHallOfFame();
            return std::nullopt;
        }))
        return;
    emit Said(tr("The Hall of Fame is cleared. Edit, Undo (Ctrl+Z) brings its teams back."), Tone::Done);
}

void HallOfFamePage::Refresh() {
    const save::HallOfFame hall = session_.Document().GetHallOfFame();
    const auto shown = hall.Shown();
    count_->setText(tr("Entered %n time(s); the game keeps the last %1 teams.", nullptr, hall.count)
                        .arg(save::kHallOfFameTeams));
    // The whole tree is rebuilt on each refresh, so no item from an earlier one is left.
    teams_->clear();
    // The game numbers the first team shown count − 49 once it has dropped older ones.
    const int first = hall.count > save::kHallOfFameTeams ? hall.count - save::kHallOfFameTeams + 1 : 1;
    const game::Language language = LanguageOf(session_.Document());
    for (size_t t = 0; t < shown.size(); ++t) {
        auto* team = new QTreeWidgetItem(teams_, {tr("Team %1").arg(first + int(t))});
        // Each member line reads species then nickname, both in the save's language, beside its
        // level.
        for (const save::HallOfFameEntry& e : shown[t])
            new QTreeWidgetItem(team, {QStringLiteral("%1 %2").arg(SpeciesText(e.species, language),
                                                                   NameSlotText(e.nickname, language)),
                                       QString::number(e.level)});
        team->setExpanded(true);
    }
    // Leftover teams past a count of 0 the game never shows: there is
    // nothing a player would clear, and a clear would only mark the save changed.
    clear_->setEnabled(hall.count != 0);
}

}  // namespace pc
