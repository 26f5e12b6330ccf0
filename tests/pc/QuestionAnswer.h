#pragma once
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

// Answers the first question (a message box) that opens while it lives by
// pressing the button whose text is answer, as the user reads it, and keeps
// what the question said and which buttons it offered.
class QuestionAnswer {
public:
    explicit QuestionAnswer(const QString& answer) {
        QObject::connect(&watch_, &QTimer::timeout, [this, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || asked) return;
            asked = true;
            said = box->text();
            QAbstractButton* chosen = nullptr;
            for (QAbstractButton* b : box->buttons()) {
                offered << b->text();
                if (b->text().remove(QLatin1Char('&')) == answer) chosen = b;
            }
            if (chosen) chosen->click();
            else box->reject();
        });
        watch_.start(10);
    }
    QString said;
    QStringList offered;
    bool asked = false;

private:
    QTimer watch_;
};
