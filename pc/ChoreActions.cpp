/*
 * Adds heal, sort and find actions to a menu the window gives, and runs heal and sort each as one
 * named change of the current session. A lambda passed to Session::Change applies the document
 * verb and returns its verdict, and the result (refused, nothing to do or done) is said once
 * through Said. UpdateActions works out which actions are enabled from the document, the box the
 * boxes page shows and the chosen slot. Find opens FindDialog and takes the window to the member
 * picked there.
 */
#include "pc/ChoreActions.h"

#include <QMenu>
#include <QTabWidget>

#include "pc/BoxesPage.h"
#include "pc/FindDialog.h"
#include "pc/MainWindow.h"
#include "pc/SlotNames.h"
#include "pc/RefusalWording.h"

namespace pc {

namespace {

// How each order is named, in the order of save::BoxOrder: in the menu, and in an undo step.
QString OrderMenuText(save::BoxOrder order) {
    // Level is handled after the switch, so every path returns a text, even for a value outside
    // the enum.
    switch (order) {
        case save::BoxOrder::Dex: return ChoreActions::tr("Sort this box by &dex number");
        case save::BoxOrder::Name: return ChoreActions::tr("Sort this box by n&ame");
        case save::BoxOrder::Level: break;
    }
    return ChoreActions::tr("Sort this box by &level");
}

QString SortStep(save::BoxOrder order, int box) {
    switch (order) {
        case save::BoxOrder::Dex: return ChoreActions::tr("sort box %1 by Pokedex number").arg(box);
        case save::BoxOrder::Name: return ChoreActions::tr("sort box %1 by name").arg(box);
        case save::BoxOrder::Level: break;
    }
    return ChoreActions::tr("sort box %1 by level").arg(box);
}

// Each order appears once, and sort_ is indexed by the order's value, so these values must stay
// within sort_'s three entries.
constexpr save::BoxOrder kOrders[] = {save::BoxOrder::Dex, save::BoxOrder::Name, save::BoxOrder::Level};

}  // namespace

ChoreActions::ChoreActions(MainWindow& window, QMenu* menu) : QObject(&window), window_(window) {
    menu->addSeparator();
    healParty_ = menu->addAction(tr("Heal the &party"), this,
                           [this] { Heal({save::MemberSlot::Party(0), true}, tr("heal the party")); });
    healBox_ = menu->addAction(tr("Heal this &box"), this,
                         [this] { Heal(ShownBox(), tr("heal box %1").arg(ShownBox().slot.box + 1)); });
    healMember_ = menu->addAction(tr("Heal this &member"), this, [this] {
        const save::MemberSlot slot = window_.Choice().Chosen();
        const std::optional<save::Member> member = window_.CurrentSession().Document().GetMember(slot);
        // The chosen slot may be empty; then nothing is healed and nothing is said.
        if (member) Heal({slot, false}, tr("heal %1").arg(WhoText(*member, LanguageOf(window_.CurrentSession().Document()))));
    });
    menu->addSeparator();
    for (save::BoxOrder order : kOrders)
        sort_[size_t(order)] = menu->addAction(OrderMenuText(order), this, [this, order] { Sort(order); });
    menu->addSeparator();
    find_ = menu->addAction(tr("&Find…"), this, &ChoreActions::Find);
    menu->addSeparator();
    find_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    healParty_->setObjectName(QStringLiteral("healParty"));
    healBox_->setObjectName(QStringLiteral("healBox"));
    healMember_->setObjectName(QStringLiteral("healMember"));
    for (save::BoxOrder order : kOrders)
        sort_[size_t(order)]->setObjectName(QStringLiteral("sortBy%1").arg(int(order)));
    find_->setObjectName(QStringLiteral("find"));
    // Enabling is refreshed both as the menu opens and on session and choice signals, so the
    // Ctrl+F shortcut follows the state while the menu is closed.
    connect(menu, &QMenu::aboutToShow, this, &ChoreActions::UpdateActions);
    Session& session = window_.CurrentSession();
    for (auto signal : {&Session::Changed, &Session::Opened, &Session::BusyChanged})
        connect(&session, signal, this, &ChoreActions::UpdateActions);
    connect(&window_.Choice(), &SlotChoice::ChosenChanged, this, &ChoreActions::UpdateActions);
    UpdateActions();
}

save::PlaceKey ChoreActions::ShownBox() const {
    // Slot 0 of the shown box with the whole-list flag set stands for the whole box, as Party(0)
    // with the flag does for the party in Heal.
    return {save::MemberSlot::Box(uint8_t(window_.Boxes()->ShownBox()), 0), true};
}

void ChoreActions::UpdateActions() {
    const Session& session = window_.CurrentSession();
    // While the session is busy every action is off, just as with no save open.
    const bool open = session.IsOpen() && !session.IsBusy();
    const save::SaveDocument* d = open ? &session.Document() : nullptr;
    healParty_->setEnabled(d && !d->ToHeal({save::MemberSlot::Party(0), true}).empty());
    healBox_->setEnabled(d && !d->ToHeal(ShownBox()).empty());
    healMember_->setEnabled(d && !d->ToHeal({window_.Choice().Chosen(), false}).empty());
    const uint8_t box = ShownBox().slot.box;
    // A sort is offered only for a box the save has that is not already in that order.
    for (save::BoxOrder order : kOrders) sort_[size_t(order)]->setEnabled(d && d->HasBox(box) && !d->BoxInOrder(box, order));
    find_->setEnabled(open);
}

void ChoreActions::Heal(const save::PlaceKey& what, const QString& step) {
    std::vector<save::MemberSlot> healed;
    // The lambda copies the healed slots out, because only the verdict comes back through Change.
    const save::EditVerdict refused = window_.CurrentSession().Change(step, [&](save::SaveDocument& d) {
        save::HealOutcome outcome = d.Heal(what);
        healed = std::move(outcome.healed);
        return outcome.verdict;
    });
    // A refusal is said in Said's default error tone, while nothing to heal is only a hint.
    if (refused) emit Said(RefusalText(*refused));
    else if (healed.empty()) emit Said(tr("There is nothing to heal: HP, status and PP are full."), Tone::Hint);
    else emit Said(tr("Healed %n member(s): HP, status and PP are full.", nullptr, int(healed.size())), Tone::Done);
}

void ChoreActions::Sort(save::BoxOrder order) {
    const uint8_t box = ShownBox().slot.box;
    const save::EditVerdict refused = window_.CurrentSession().Change(
        SortStep(order, box + 1), [box, order](save::SaveDocument& d) { return d.SortBox(box, order); });
    // Said returns void, so this return both says the refusal and leaves before the success
    // message.
    if (refused) return emit Said(RefusalText(*refused));
    emit Said(tr("Box %1 is in order.").arg(box + 1), Tone::Done);
}

void ChoreActions::Find() {
    FindDialog dialog(window_.CurrentSession().Document(), &window_);
    if (dialog.exec() != QDialog::Accepted || !dialog.Chosen()) return;
    const save::MemberSlot slot = *dialog.Chosen();
    window_.Choice().Choose(slot);
    window_.Pages()->setCurrentWidget(window_.Boxes());
    // Only a box slot needs its box turned to; the party and the Day Care are on the page whatever
    // box is shown.
    if (slot.place == save::MemberPlace::Box) window_.Boxes()->ShowBox(slot.box);
    window_.Boxes()->FocusSlot(slot);
}

}  // namespace pc
