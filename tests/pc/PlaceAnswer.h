#pragma once
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

#include "ui/ChooserWidget.h"

// Answers the first place chooser (pc/PlaceChooser.h) that opens while it
// lives: keeps the place it opened on, all it offered and the name a screen
// reader hears for it, then picks the place chosen(offered), or cancels for
// an empty answer. A dialog without a chooser a screen reader follows is
// never answered, and asked stays false.
class PlaceAnswer {
public:
    explicit PlaceAnswer(std::function<QString(const QStringList&)> chosen) {
        QObject::connect(&watch_, &QTimer::timeout, [this, chosen] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            auto* chooser = dialog ? dialog->findChild<ChooserWidget*>() : nullptr;
            if (!chooser || asked) return;
            asked = true;
            openedOn = chooser->currentText();
            for (int i = 0; i < chooser->count(); ++i) offered << chooser->itemText(i);
            named = QAccessible::queryAccessibleInterface(chooser)->text(QAccessible::Name);
            const QString answer = chosen(offered);
            if (answer.isEmpty()) return dialog->reject();
            chooser->setCurrentIndex(offered.indexOf(answer));
            dialog->accept();
        });
        watch_.start(10);
    }
    bool asked = false;
    QString openedOn;
    QStringList offered;
    QString named;

private:
    QTimer watch_;
};
