#include "pc/FindingsPanel.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "pc/Wording.h"
#include "save/SaveFindings.h"

namespace pc {

FindingsPanel::FindingsPanel(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    summary_ = new QLabel;
    summary_->setWordWrap(true);
    list_ = new QListWidget;
    list_->setWordWrap(true);
    list_->setAccessibleName(tr("Findings"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(summary_);
    column->addWidget(list_, 1);
    connect(&session_, &Session::Changed, this, [this] { Refresh(); });
    connect(list_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { emit JumpAsked(item->data(Qt::UserRole).toString()); });
    Refresh();
}

void FindingsPanel::Refresh() {
    list_->clear();
    if (!session_.IsOpen()) {
        summary_->setText(tr("No save open."));
        return;
    }
    const std::vector<save::Finding> findings = save::FindingsOf(session_.AsWritten());
    summary_->setText(save::GameAcceptsAsIs(findings) ? tr("The game takes this save as it is.")
                                                      : tr("The game would reject or undo:"));
    for (const save::Finding& f : findings) {
        auto* item = new QListWidgetItem(FindingText(f), list_);
        item->setData(Qt::UserRole, QString::fromStdString(f.where));
        if (f.information) item->setForeground(palette().color(QPalette::PlaceholderText));
    }
    summary_->setAccessibleName(summary_->text());
}

}  // namespace pc
