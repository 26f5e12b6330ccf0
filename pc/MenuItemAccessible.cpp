/*
 * Gives every menu action an accessible interface that reports its name without mnemonic marks,
 * its role and state, and its keys split into mnemonic letter, path and shortcut.
 * InstallMenuItemAccessible registers MenuItemInterface as a factory once. Qt then calls that
 * factory for each object it asks about, and it builds a MenuItemAccessible only for a QAction
 * held by a QMenu or QMenuBar. The interface keeps the action and its owner as QPointers, so
 * isValid turns false once either is destroyed. Geometry, focus and the submenu action are read
 * from the owner, which is handled differently for a menu bar and for a menu.
 */
#include "pc/MenuItemAccessible.h"

#include <QAccessible>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

namespace pc {

namespace {

// The text without its mnemonic marks; "&&" stays one "&".
QString WithoutMarks(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skips an & and keeps the character after it, so "&Open" gives "Open" and "A&&B" gives
        // "A&B"; a lone & at the end is kept because nothing follows it.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

// The letter a single & marks, lower case; empty where none is.
QString Mnemonic(const QString& text) {
    // Stops one short of the end, so a trailing & marks nothing; for "Save &&&As" the doubled pair
    // is skipped and the third & gives "a".
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItemAccessible(QAction* action, QWidget* owner) : action_(action), owner_(owner) {}

    bool isValid() const override { return action_ && owner_; }
    QObject* object() const override { return action_; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner_); }
    // At most one child, the submenu the action opens, which lets the accessible tree go from an
    // item down to its menu.
    int childCount() const override { return action_->menu() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && action_->menu() ? QAccessible::queryAccessibleInterface(action_->menu()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && action_->menu() && child->object() == action_->menu() ? 0 : -1;
    }
    // Only the submenu can be hit; x and y are compared with its rect, which is in screen
    // coordinates like this item's own rect().
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* sub = child(0);
        return sub && sub->rect().contains(x, y) ? sub : nullptr;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return WithoutMarks(action_->text());
        // Where a shortcut is set it wins, in the platform's text; otherwise the mnemonic letter,
        // so "&Open" gives "Ctrl+O" with that shortcut and "o" without.
        if (kind == QAccessible::Accelerator)
            return action_->shortcut().isEmpty() ? Mnemonic(action_->text())
                                                 : action_->shortcut().toString(QKeySequence::NativeText);
        return {};
    }
    // The name always comes from the action, so setting text through this interface changes
    // nothing.
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        QRect area;
        if (auto* bar = qobject_cast<QMenuBar*>(owner_)) area = bar->actionGeometry(action_);
        else if (auto* menu = qobject_cast<QMenu*>(owner_)) area = menu->actionGeometry(action_);
        // actionGeometry is relative to the owner; moving it by the owner's global origin gives
        // screen coordinates. An owner that is neither bar nor menu gives an empty rect at that
        // origin.
        return area.translated(owner_->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override {
        return action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!owner_->isVisible() || !action_->isVisible()) s.invisible = true;
        if (auto* menu = qobject_cast<QMenu*>(owner_)) s.focused = menu->activeAction() == action_;
        else if (auto* bar = qobject_cast<QMenuBar*>(owner_)) s.focused = bar->activeAction() == action_;
        if (owner_->style()->styleHint(QStyle::SH_Menu_MouseTracking)) s.hotTracked = true;
        // Separators report disabled as well as disabled actions, so nothing offers to press them.
        if (action_->isSeparator() || !action_->isEnabled()) s.disabled = true;
        if (action_->isCheckable()) s.checkable = true;
        if (action_->isChecked()) s.checked = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // Only the action interface is offered; any other interface type gets null.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override {
        if (action_->isSeparator()) return {};
        // One action name per item: an item with a submenu shows it, any other item is pressed.
        return {action_->menu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& name) override {
        if (!action_->isEnabled()) return;
        if (name == pressAction()) {
            action_->trigger();
        } else if (name == showMenuAction()) {
            // Showing a menu that is already open hides it, so the same action toggles; otherwise
            // the owner makes this item active, which opens its submenu.
            if (action_->menu() && action_->menu()->isVisible()) action_->menu()->hide();
            else if (auto* bar = qobject_cast<QMenuBar*>(owner_)) bar->setActiveAction(action_);
            else if (auto* menu = qobject_cast<QMenu*>(owner_)) menu->setActiveAction(action_);
        }
    }
    // The binding as a screen reader reads it: the letter, the path (none
    // here) and the shortcut, each in its place even where it is empty.
    QStringList keyBindingsForAction(const QString& name) const override {
        // Only a name actionNames lists gets bindings. With neither letter nor shortcut the list
        // is empty rather than three blanks; "&Open" with Ctrl+O gives "o", "", "Ctrl+O".
        if (!actionNames().contains(name)) return {};
        const QString shortcut = action_->shortcut().toString(QKeySequence::NativeText);
        const QString letter = Mnemonic(action_->text());
        if (shortcut.isEmpty() && letter.isEmpty()) return {};
        return {letter, QString(), shortcut};
    }

private:
    QPointer<QAction> action_;
    QPointer<QWidget> owner_;
};

// The class name argument is not consulted; only the object's type and its holders decide.
QAccessibleInterface* MenuItemInterface(const QString&, QObject* object) {
    auto* action = qobject_cast<QAction*>(object);
    if (!action) return nullptr;
    // The first menu or menu bar among the holders becomes the owner; an action in no menu returns
    // null, which leaves it to other factories and Qt's default.
    for (QObject* holder : action->associatedObjects())
        if (qobject_cast<QMenu*>(holder) || qobject_cast<QMenuBar*>(holder))
            return new MenuItemAccessible(action, static_cast<QWidget*>(holder));
    return nullptr;
}

}  // namespace

void InstallMenuItemAccessible() {
    // The function-local static runs the install once however often this is called; the comma
    // expression gives the call a bool to store.
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(MenuItemInterface), true);
}

}  // namespace pc
