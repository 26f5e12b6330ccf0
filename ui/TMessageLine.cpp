#include "ui/TMessageLine.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace {

// The QLabel of a message line, a type of its own so that Qt's accessibility
// gives it the face below and leaves every other label Qt's.
class MessageLineLabel : public QLabel {
public:
    explicit MessageLineLabel(QWidget* parent);
};

class MessageLineAccessible : public QAccessibleWidget {
public:
    explicit MessageLineAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* MessageLineInterface(const QString&, QObject* object) {
    if (auto* line = dynamic_cast<MessageLineLabel*>(object)) return new MessageLineAccessible(line);
    return nullptr;
}

MessageLineLabel::MessageLineLabel(QWidget* parent) : QLabel(parent) {
    // Qt asks the factories only for an object it has no interface for yet,
    // so the factory is in place before the first message line can be asked about.
    [[maybe_unused]] static const bool factoryInstalled = (QAccessible::installFactory(MessageLineInterface), true);
}

}  // namespace

TMessageLine::TMessageLine(QWidget* parent) : TLabel(new MessageLineLabel(parent)) {}

void TMessageLine::SetCaption(std::string_view caption) {
    TLabel::SetCaption(caption);
    // A line not on the screen yet shows nothing; Qt announces it, with the
    // message it holds, when its window shows.
    if (caption.empty() || !Widget()->isVisible()) return;
    QAccessibleEvent shown(Widget(), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
