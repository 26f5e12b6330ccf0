// Every control of every dialog Quorvane PC opens is reached by Tab, and by
// Shift+Tab, from where the dialog puts the keyboard: a player without a
// mouse finds each button, the button box's Cancel and Close among them.
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <set>

#include "pc/BoxesPage.h"
#include "pc/FindDialog.h"
#include "pc/MemberNamesDialog.h"
#include "tests/pc/PcWithSave.h"
#include "tests/pc/QuestionAnswer.h"

namespace {

using save::MemberSlot;

// The control a focus stop is: the text field of a spin box or a chooser
// is that control's.
QWidget* ControlOf(QWidget* w) {
    if (w && qobject_cast<QLineEdit*>(w) && w->parentWidget() &&
        (qobject_cast<QAbstractSpinBox*>(w->parentWidget()) || qobject_cast<QComboBox*>(w->parentWidget())))
        return w->parentWidget();
    return w;
}

// Every control of dialog that a player can put the keyboard on: shown,
// enabled, taking the focus by Tab.
std::set<QWidget*> TabStops(QDialog* dialog) {
    std::set<QWidget*> stops;
    for (QWidget* w : dialog->findChildren<QWidget*>())
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() &&
            w->window() == dialog)
            stops.insert(ControlOf(w));
    return stops;
}

// "QPushButton Cancel", or the control's accessible name.
std::string Described(QWidget* w) {
    QString name = w->accessibleName();
    if (auto* button = qobject_cast<QAbstractButton*>(w); button && name.isEmpty()) name = button->text();
    if (name.isEmpty()) name = w->objectName();
    return std::string(w->metaObject()->className()) + " " + name.toStdString();
}

// The controls of dialog the keyboard lands on, pressing key (Tab or
// Shift+Tab) from the focus the dialog gives, twice round its controls.
std::set<QWidget*> Reached(QDialog* dialog, Qt::KeyboardModifiers modifiers, size_t stops) {
    std::set<QWidget*> reached;
    for (size_t press = 0; press < 2 * stops + 2; ++press) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != dialog) break;
        reached.insert(ControlOf(focus));
        QTest::keyClick(focus, Qt::Key_Tab, modifiers);
    }
    return reached;
}

// The dialog that opens while open runs, walked by Tab and by Shift+Tab:
// each control of it that the walk misses is a failure. The dialog is
// closed unanswered.
void WalkTheDialogOf(const std::string& what, const std::function<void()>& open) {
    bool walked = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || walked) return;
        walked = true;
        QApplication::setActiveWindow(dialog);
        QWidget* first = QApplication::focusWidget();
        const std::set<QWidget*> stops = TabStops(dialog);
        EXPECT_GE(stops.size(), 2u) << what << ": no controls found to walk";
        for (const auto& [modifiers, key] : {std::pair{Qt::NoModifier, "Tab"}, std::pair{Qt::ShiftModifier, "Shift+Tab"}}) {
            if (first) first->setFocus(Qt::OtherFocusReason);
            const std::set<QWidget*> reached = Reached(dialog, modifiers, stops.size());
            for (QWidget* stop : stops)
                EXPECT_TRUE(reached.contains(stop)) << what << ": " << key << " never reaches " << Described(stop);
        }
        dialog->reject();
    });
    look.start(10);
    open();
    EXPECT_TRUE(walked) << what << ": no dialog opened";
}

// The dialogs the window's commands open, each by its key with the
// keyboard on a slot of the Party and boxes page.
TEST(DialogTab, EveryControlOfEveryCommandsDialogIsReachedByTab) {
    const struct {
        const char* what;
        QKeySequence key;
        MemberSlot on;
    } opening[] = {{"Move to…", QKeySequence(Qt::CTRL | Qt::Key_M), MemberSlot::Party(0)},
                   {"Move the whole box to…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M), MemberSlot::Box(2, 0)},
                   {"New member…", QKeySequence(Qt::CTRL | Qt::Key_N), MemberSlot::Party(3)},
                   {"Release", QKeySequence(Qt::Key_Delete), MemberSlot::Party(0)},
                   {"Backups…", QKeySequence(Qt::CTRL | Qt::Key_B), MemberSlot::Party(0)},
                   {"All boxes…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B), MemberSlot::Party(0)},
                   {"Find…", QKeySequence(Qt::CTRL | Qt::Key_F), MemberSlot::Party(0)},
                   {"Open…", QKeySequence::Open, MemberSlot::Party(0)},
                   {"Write as…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), MemberSlot::Party(0)}};
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    // One write, so that the backups list holds a backup to choose.
    ASSERT_TRUE(pc.window->WriteSave());
    pc.window->Pages()->setCurrentWidget(pc.window->Boxes());
    for (const auto& [what, key, on] : opening) {
        pc.window->Boxes()->FocusSlot(on);
        QAction* action = pc.ActionOfKey(key);
        ASSERT_NE(action, nullptr) << what;
        WalkTheDialogOf(what, [action] { action->trigger(); });
    }
}

// The question before a save with unwritten changes is left.
TEST(DialogTab, EveryControlOfTheUnwrittenChangesQuestionIsReachedByTab) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc.window->Boxes()->FocusSlot(MemberSlot::Party(0));
    {
        const QuestionAnswer release("Release");
        pc.window->Boxes()->ReleaseChosen();
    }
    ASSERT_TRUE(pc.window->CurrentSession().HasUnwrittenChanges());
    WalkTheDialogOf("Unwritten changes", [&pc] { pc.window->OpenSave(pc.path); });
}

// The Find dialog with members found, its Go to button enabled beside Close.
TEST(DialogTab, EveryControlOfFindWithMembersFoundIsReachedByTab) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc::FindDialog dialog(pc.window->CurrentSession().Document(), pc.window.get());
    dialog.findChild<QLineEdit*>()->setText(QStringLiteral("IVY"));
    WalkTheDialogOf("Find with members found", [&dialog] { dialog.exec(); });
}

// The names asked of a member that crosses the Japanese border, both of them.
TEST(DialogTab, EveryControlOfTheMembersNamesIsReachedByTab) {
    pc::MemberNamesDialog dialog(save::NamesNeeded{.nickname = true, .otName = true}, QStringLiteral("PIKACHU"));
    WalkTheDialogOf("Names of the member", [&dialog] { dialog.exec(); });
}

}  // namespace
