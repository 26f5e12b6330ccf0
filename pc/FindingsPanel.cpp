#include "pc/FindingsPanel.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/SpeciesIndex.h"
#include "pc/SlotNames.h"
#include "pc/Wording.h"
#include "save/StatFormula.h"

namespace pc {

std::optional<save::Member> FixedMember(const save::Finding& f, const save::Member& member) {
    using K = save::FindingKind;
    save::Member fixed = member;
    save::PartyRecord& r = fixed.record;
    switch (f.kind) {
        case K::LevelNotOfExperience: r.level = uint8_t(f.values[2]); return fixed;
        case K::ExperienceBeyondLevel100: r.experience = f.values[1]; return fixed;
        case K::HpAboveMost: r.currentHp = uint16_t(f.values[1]); return fixed;
        case K::PpAboveMost: {
            const size_t k = f.values[0] - 1;
            if (k >= r.pp.size()) return std::nullopt;
            r.pp[k] = save::PpByte(uint8_t(f.values[2]), save::PpUps(r.pp[k]));
            return fixed;
        }
        case K::StatsNotOfFormula: {
            const uint8_t dex = game::kDexOfInternal[r.species];
            if (dex == 0) return std::nullopt;
            save::SetStats(r, save::StatsByFormula(dex, r.dvs, r.statExp, r.level));
            return fixed;
        }
        default: return std::nullopt;
    }
}

FindingsPanel::FindingsPanel(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    summary_ = new QLabel;
    summary_->setWordWrap(true);
    list_ = new QListWidget;
    list_->setWordWrap(true);
    list_->setAccessibleName(tr("Findings"));
    fix_ = new QPushButton(tr("Put in the game's value"));
    fix_->setAccessibleName(fix_->text());
    fix_->setEnabled(false);
    auto* column = new QVBoxLayout(this);
    column->addWidget(summary_);
    column->addWidget(list_, 1);
    column->addWidget(fix_);
    connect(&session_, &Session::Changed, this, [this] { Refresh(); });
    connect(list_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { emit JumpAsked(item->data(Qt::UserRole).toString()); });
    connect(list_, &QListWidget::currentRowChanged, this, [this] {
        const auto f = Chosen();
        const auto slot = f ? SlotOfKey(QString::fromStdString(f->where), session_.Document().Layout()) : std::nullopt;
        const auto member = slot ? session_.Document().GetMember(*slot) : std::nullopt;
        fix_->setEnabled(member && FixedMember(*f, *member));
    });
    connect(fix_, &QPushButton::clicked, this, &FindingsPanel::FixChosen);
    Refresh();
}

std::optional<save::Finding> FindingsPanel::Chosen() const {
    const int row = list_->currentRow();
    if (row < 0 || size_t(row) >= findings_.size()) return std::nullopt;
    return findings_[size_t(row)];
}

void FindingsPanel::FixChosen() {
    const auto f = Chosen();
    if (!f) return;
    const auto slot = SlotOfKey(QString::fromStdString(f->where), session_.Document().Layout());
    const auto member = slot ? session_.Document().GetMember(*slot) : std::nullopt;
    const auto fixed = member ? FixedMember(*f, *member) : std::nullopt;
    if (!fixed) return;
    const QString step = tr("the game's value for %1").arg(SlotText(*slot, member));
    const save::MemberSlot at = *slot;
    const save::Member put = *fixed;
    if (const save::EditVerdict refused =
            session_.Change(step, [at, put](save::SaveDocument& d) { return d.EditMember(at, put); }))
        emit Said(RefusalText(*refused));
}

void FindingsPanel::Refresh() {
    const int row = list_->currentRow();
    list_->clear();
    findings_.clear();
    if (!session_.IsOpen()) {
        summary_->setText(tr("No save open."));
        return;
    }
    findings_ = save::FindingsOf(session_.AsWritten(), session_.Document().Layout(), session_.Document().GameEdition());
    summary_->setText(save::GameAcceptsAsIs(findings_) ? tr("The game takes this save as it is.")
                                                       : tr("The game would reject or undo:"));
    for (const save::Finding& f : findings_) {
        auto* item = new QListWidgetItem(FindingText(f), list_);
        item->setData(Qt::UserRole, QString::fromStdString(f.where));
        if (save::IsInformation(f.kind)) item->setForeground(palette().color(QPalette::PlaceholderText));
    }
    if (row >= 0 && row < list_->count()) list_->setCurrentRow(row);
    summary_->setAccessibleName(summary_->text());
}

}  // namespace pc
