#pragma once
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

// Answers the first question (a message box) that opens while it lives by
// pressing the button whose text is answer, as the user reads it, or the
// standard button given, and keeps what the question said and which
// buttons it offered. A question without that button is closed unanswered.
class QuestionAnswer {
public:
    explicit QuestionAnswer(const QString& answer)
        : QuestionAnswer([answer](QMessageBox&, QAbstractButton& b) { return b.text().remove(QLatin1Char('&')) == answer; }) {}
    explicit QuestionAnswer(QMessageBox::StandardButton answer)
        : QuestionAnswer([answer](QMessageBox& box, QAbstractButton& b) { return box.standardButton(&b) == answer; }) {}
    QString said;
    QStringList offered;
    bool asked = false;

private:
    explicit QuestionAnswer(std::function<bool(QMessageBox&, QAbstractButton&)> isAnswer) {
        QObject::connect(&watch_, &QTimer::timeout, [this, isAnswer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || asked) return;
            asked = true;
            said = box->text();
            QAbstractButton* chosen = nullptr;
            for (QAbstractButton* b : box->buttons()) {
                offered << b->text();
                if (isAnswer(*box, *b)) chosen = b;
            }
            if (chosen) chosen->click();
            else box->reject();
        });
        watch_.start(10);
    }
    QTimer watch_;
};
