#pragma once
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

// Answers the first message box that opens while it lives with button, and
// tells what it said.
class MessageBoxAnswer {
public:
    explicit MessageBoxAnswer(QMessageBox::StandardButton button) {
        QObject::connect(&watch_, &QTimer::timeout, [this, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || asked) return;
            asked = true;
            said = box->text();
            box->button(button)->click();
        });
        watch_.start(10);
    }
    QString said;
    bool asked = false;

private:
    QTimer watch_;
};
