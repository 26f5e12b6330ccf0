#pragma once
#include <QObject>
#include <array>

#include "pc/MessageKind.h"
#include "save/BoxOrder.h"
#include "save/PlaceKeys.h"

class QAction;
class QMenu;

namespace pc {

class MainWindow;

// The chores players otherwise do by hand, one member at a time, as
// actions of a menu: heal the party, the box shown or the chosen member as
// the Pokemon Center heals, sort the box shown, find members across the
// save. Each change is one verb of the document and one undo step; an
// action with nothing to do in the save as the window shows it is disabled.
class ChoreActions : public QObject {
    Q_OBJECT
public:
    // The actions, added to menu.
    ChoreActions(MainWindow& window, QMenu* menu);
    // Enables each action that has something to do now: done as the menu
    // opens, and as the save or the chosen member changes.
    void UpdateActions();

signals:
    void Said(const QString& text, pc::Tone tone = pc::Tone::Error, pc::Lasts lasts = pc::Lasts::UntilChange);

private:
    save::PlaceKey ShownBox() const;
    void Heal(const save::PlaceKey& what, const QString& step);
    void Sort(save::BoxOrder order);
    void Find();

    MainWindow& window_;
    QAction* healParty_;
    QAction* healBox_;
    QAction* healMember_;
    std::array<QAction*, 3> sort_{};  // in the order of save::BoxOrder
    QAction* find_;
};

}  // namespace pc
