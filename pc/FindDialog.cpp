/*
 * Searches the document as the user types and lists each match with its slot and what matched,
 * keeping the matches in matches_ in list order. Changing either the text or the field choice
 * reruns Look. Go to, Enter on the list and double-click all go through GoTo, which records the
 * chosen slot before accepting, so Chosen() is set only on acceptance.
 */
#include "pc/FindDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "pc/ButtonsInTabOrder.h"
#include "pc/Page.h"
#include "pc/SlotNames.h"
#include "ui/NotificationLabel.h"

namespace pc {

namespace {

// What each match says it matched, in the model's order of FindBy.
QString MatchedText(const std::vector<save::FindBy>& matched) {
    // The words follow the order of matched, so "species, OT" for a match on both.
    QStringList words;
    for (save::FindBy by : matched) {
        switch (by) {
            case save::FindBy::Species: words << FindDialog::tr("species"); break;
            case save::FindBy::Nickname: words << FindDialog::tr("nickname"); break;
            case save::FindBy::Ot: words << FindDialog::tr("OT"); break;
        }
    }
    return words.join(QStringLiteral(", "));
}

}  // namespace

FindDialog::FindDialog(const save::SaveDocument& document, QWidget* parent) : QDialog(parent), document_(document) {
    setWindowTitle(tr("Find members"));
    text_ = new QLineEdit;
    by_ = new QComboBox;
    // Index 0 looks everywhere; index k + 1 is FindBy k.
    by_->addItems({tr("Species, nickname or OT"), tr("Species"), tr("Nickname"), tr("OT")});
    count_ = new NotificationLabel;
    found_ = new QListWidget;
    auto* form = new QFormLayout;
    AddLabelled(form, tr("&Find:"), text_);
    AddLabelled(form, tr("&In:"), by_);
    AddLabelled(form, tr("&Members found:"), found_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // Go to stays disabled until the list has a current row; Look selects the first match, which
    // enables it.
    QPushButton* go = buttons->addButton(tr("&Go to"), QDialogButtonBox::AcceptRole);
    go->setEnabled(false);
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(count_);
    column->addWidget(buttons);
    // Called after Go to is added, so Tab also reaches it.
    TabThroughButtonsInTheirOrder(buttons);
    connect(text_, &QLineEdit::textChanged, this, &FindDialog::Look);
    connect(by_, &QComboBox::currentIndexChanged, this, &FindDialog::Look);
    connect(found_, &QListWidget::currentRowChanged, go, [go](int row) { go->setEnabled(row >= 0); });
    connect(found_, &QListWidget::itemActivated, this, &FindDialog::GoTo);
    // accepted leads to GoTo instead of straight to accept, so chosen_ is filled before the dialog
    // closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &FindDialog::GoTo);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    text_->setFocus();
}

void FindDialog::Look() {
    const std::optional<save::FindBy> by =
        by_->currentIndex() > 0 ? std::optional(save::FindBy(by_->currentIndex() - 1)) : std::nullopt;
    // Empty text skips the search, which leaves the list empty and the count blank.
    matches_ = text_->text().isEmpty() ? std::vector<save::MemberFound>{}
                                       : save::FindMembers(document_, text_->text().toStdString(), by);
    found_->clear();
    const game::Language language = LanguageOf(document_);
    for (const save::MemberFound& f : matches_)
        found_->addItem(tr("%1 (%2)").arg(SlotText(f.slot, document_.GetMember(f.slot), language), MatchedText(f.matched)));
    // After clear the current row is -1, which disables Go to; selecting row 0 enables it again
    // and lets Enter go straight to the first match.
    if (!matches_.empty()) found_->setCurrentRow(0);
    count_->setText(text_->text().isEmpty() ? QString()
                                            : tr("%n member(s) found.", nullptr, int(matches_.size())));
    count_->MessagePut(!count_->text().isEmpty());
}

void FindDialog::GoTo() {
    const int row = found_->currentRow();
    // Guards against a row that has no match, so a stale row never indexes past matches_.
    if (row < 0 || size_t(row) >= matches_.size()) return;
    chosen_ = matches_[size_t(row)].slot;
    accept();
}

}  // namespace pc
