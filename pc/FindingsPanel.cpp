/*
 * Lists what FindingsOf reports for the open save, sums it up in a label above, and offers one
 * button that applies the fix FixOf gives for the chosen row. Each Session change reruns Refresh,
 * which rebuilds findings_ and the list texts in the same order, so a list row indexes findings_
 * directly; Chosen, UpdateFix and FixChosen rely on that. Activating a row emits JumpAsked with
 * the where key kept in its item.
 */
#include "pc/FindingsPanel.h"

#include <QPushButton>
#include <algorithm>
#include <QVBoxLayout>

#include "pc/FindingsList.h"
#include "pc/SlotNames.h"
#include "pc/RefusalWording.h"
#include "pc/FindingWording.h"
#include "save/DocumentFindings.h"
#include "save/FindingFix.h"
#include "ui/NotificationLabel.h"

namespace pc {

FindingsPanel::FindingsPanel(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    summary_ = new NotificationLabel;
    summary_->setWordWrap(true);
    summary_->setTextFormat(Qt::PlainText);
    list_ = new FindingsList;
    list_->setWordWrap(true);
    list_->setAccessibleName(tr("Findings"));
    fix_ = new QPushButton(tr("Put in the game's value"));
    fix_->setAccessibleName(fix_->text());
    // Stays disabled until UpdateFix finds a chosen finding whose game value is known.
    fix_->setEnabled(false);
    auto* column = new QVBoxLayout(this);
    column->addWidget(summary_);
    column->addWidget(list_, 1);
    column->addWidget(fix_);
    // A load says what it found on the message bar; the summary is announced
    // after the edits that change it.
    connect(&session_, &Session::Opened, this, [this] { opening_ = true; });
    // opening_ is still set during the Refresh run here right after Opened, so that refresh does
    // not pass true to MessagePut; only later changes do.
    connect(&session_, &Session::Changed, this, [this] {
        Refresh();
        opening_ = false;
    });
    connect(list_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { emit JumpAsked(item->data(Qt::UserRole).toString()); });
    connect(list_, &QListWidget::currentRowChanged, this, &FindingsPanel::UpdateFix);
    connect(fix_, &QPushButton::clicked, this, &FindingsPanel::FixChosen);
    Refresh();
}

QListWidget* FindingsPanel::List() const { return list_; }

void FindingsPanel::UpdateFix() {
    const auto f = Chosen();
    fix_->setEnabled(f && session_.Document().FixOf(*f));
}

QString FindingsPanel::Summary() const { return summary_->text(); }

std::optional<save::Finding> FindingsPanel::Chosen() const {
    const int row = list_->currentRow();
    // No current row (-1), or a row past findings_, yields nothing.
    if (row < 0 || size_t(row) >= findings_.size()) return std::nullopt;
    return findings_[size_t(row)];
}

void FindingsPanel::FixChosen() {
    const auto f = Chosen();
    const auto fix = f ? session_.Document().FixOf(*f) : std::nullopt;
    if (!fix) return;
    // The step names the slot the fix writes to, in the save's language; a refusal from the
    // document goes out through Said.
    const QString step = tr("the game's value for %1").arg(SlotText(fix->slot, session_.Document().GetMember(fix->slot), LanguageOf(session_.Document())));
    if (const save::EditVerdict refused =
            session_.Change(step, [fix = *fix](save::SaveDocument& d) { return d.EditMember(fix.slot, fix.member); }))
        emit Said(RefusalText(*refused));
}

void FindingsPanel::Refresh() {
    findings_.clear();
    QString summary = tr("No save open.");
    QStringList texts;
    if (session_.IsOpen()) {
        const save::SaveDocument& document = session_.Document();
        findings_ = save::FindingsOf(document, session_.AsWritten());
        // Information findings are not counted: two rejections and one information finding make
        // the summary speak of 2 things.
        const auto rejected = std::count_if(findings_.begin(), findings_.end(),
                                            [](const save::Finding& f) { return !save::IsInformation(f.kind); });
        summary = save::GameAcceptsAsIs(findings_) ? tr("The game takes this save as it is.")
                                                   : tr("The game would reject or undo %n thing(s):", nullptr, int(rejected));
        for (const save::Finding& f : findings_) texts << FindingText(f, WhereText(f.where, document), LanguageOf(document));
    }
    list_->ShowTexts(texts);
    // ShowTexts left exactly one item per finding, so a row indexes findings_; information
    // findings are drawn in the placeholder colour.
    for (int row = 0; row < list_->count(); ++row) {
        QListWidgetItem* item = list_->item(row);
        const save::Finding& f = findings_[size_t(row)];
        item->setData(Qt::UserRole, QString::fromStdString(f.where));
        item->setData(Qt::AccessibleDescriptionRole, tr("Enter shows it."));
        item->setForeground(save::IsInformation(f.kind) ? palette().color(QPalette::PlaceholderText)
                                                        : palette().color(QPalette::Text));
    }
    // The items change in place, the current row staying: what it offers to fix may not.
    UpdateFix();
    // The same text is not set again, so an unchanged summary is not announced again; the flag
    // passed is false with no save open or during a load's refresh.
    if (summary_->text() == summary) return;
    summary_->setText(summary);
    summary_->MessagePut(session_.IsOpen() && !opening_);
}

}  // namespace pc
