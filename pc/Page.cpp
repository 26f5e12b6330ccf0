#include "pc/Page.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QSignalBlocker>
#include <QSpinBox>

#include "pc/NumberBox.h"
#include "pc/RefusalWording.h"

namespace pc {

Page::Page(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    connect(&session_, &Session::Changed, this, [this] {
        if (session_.IsOpen()) RefreshWhenShown();
    });
    // While the save is read or written off the window's thread, the page's
    // controls tell of no edit, whatever moves them (a screen reader can):
    // nothing reads or changes the document meanwhile.
    connect(&session_, &Session::BusyChanged, this, [this] {
        const bool busy = session_.IsBusy();
        for (QWidget* control : findChildren<QWidget*>())
            if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QAbstractSpinBox*>(control) ||
                qobject_cast<QComboBox*>(control) || qobject_cast<QAbstractItemView*>(control) ||
                (qobject_cast<QLineEdit*>(control) && !qobject_cast<QAbstractSpinBox*>(control->parentWidget()) &&
                 !qobject_cast<QComboBox*>(control->parentWidget())))
                control->blockSignals(busy);
    });
}

void Page::RefreshWhenShown() {
    stale_ = OutOfSight();
    if (!stale_) Refresh();
}

// What a page behind another changes reaches nobody but a screen reader:
// without one the page is kept up to date at once, as anything reading it
// expects. The page the tabs show is drawn while the pages wait for a save,
// so that the load only shows it.
bool Page::OutOfSight() const { return QAccessible::isActive() && window()->isVisible() && isHidden(); }

void Page::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!stale_) return;
    stale_ = false;
    if (session_.IsOpen()) Refresh();
}

bool Page::Change(const QString& name, const std::function<save::EditVerdict(save::SaveDocument&)>& verb) {
    if (const save::EditVerdict refused = session_.Change(name, verb)) {
        emit Said(RefusalText(*refused));
        Refresh();
        return false;
    }
    return true;
}

QString Spoken(const QString& label) {
    QString text = label;
    for (int at = 0; (at = text.indexOf('&', at)) >= 0;) {
        text.remove(at, 1);
        if (at < text.size() && text[at] == '&') ++at;
    }
    return text;
}

QLabel* AddLabelled(QFormLayout* form, const QString& label, QWidget* field) {
    auto* caption = new QLabel(label);
    caption->setBuddy(field);
    field->setAccessibleName(Spoken(label));
    form->addRow(caption, field);
    return caption;
}

QSpinBox* NumberField(int least, int most, Page* page) {
    auto* box = new NumberBox(page);
    box->setRange(least, most);
    QObject::connect(box, &NumberBox::Beyond, page, [page, box](const QString& typed) {
        emit page->Said(BeyondRangeText(box->accessibleName(), box->LeastTyped(), box->maximum(), typed));
    });
    box->setKeyboardTracking(false);
    box->setAccelerated(true);
    return box;
}

void FillScrolled(Page* page, QWidget* inner) {
    auto* scroll = new QScrollArea;
    scroll->setWidget(inner);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The controls inside take the focus, the scroll area itself none.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* whole = new QVBoxLayout(page);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(scroll);
}

void ShowNumber(QSpinBox* box, int value) {
    if (box->value() == value) return;
    const QSignalBlocker quiet(box);
    box->setValue(value);
}

void ShowName(QLineEdit* field, const QString& name, game::Language language) {
    const QLocale locale(QString::fromLatin1(game::CodeOf(language).data(), qsizetype(game::CodeOf(language).size())));
    if (!field->testAttribute(Qt::WA_SetLocale) || field->locale() != locale) field->setLocale(locale);
    ShowText(field, name);
}

void ShowText(QLineEdit* field, const QString& text) {
    if (field->hasFocus() && field->isModified()) return;
    if (field->text() != text) field->setText(text);
    field->setModified(false);
}

}  // namespace pc
