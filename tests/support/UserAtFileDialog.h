#pragma once
// Plays the user at the editor's real file dialog, through the dialog's own
// widgets: what is typed goes through its file name field (and its
// completion list), and it closes by a key or a click on its buttons. The
// scripted answers of FormDriver.h are off while one of these exists.
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTimer>
#include <ostream>
#include <string>

#include "ui/TFileDialog.h"

namespace form {

enum class DialogClose {
    Enter,                     // the name put into the field, then Enter
    EnterWithTheNameListOpen,  // the name typed, Enter while its completion list is open
    Escape,
    ClickOnAccept,             // the name put into the field, then a click on Open or Save
    ClickOnCancel,
};

inline const char* NameOf(DialogClose close) {
    switch (close) {
    case DialogClose::Enter: return "Enter";
    case DialogClose::EnterWithTheNameListOpen: return "EnterWithTheNameListOpen";
    case DialogClose::Escape: return "Escape";
    case DialogClose::ClickOnAccept: return "ClickOnAccept";
    case DialogClose::ClickOnCancel: return "ClickOnCancel";
    }
    return "?";
}

inline void PrintTo(DialogClose close, std::ostream* out) { *out << NameOf(close); }

class UserAtFileDialog {
public:
    UserAtFileDialog() { TFileDialog::UseAnswerer({}); }
    UserAtFileDialog(const UserAtFileDialog&) = delete;
    UserAtFileDialog& operator=(const UserAtFileDialog&) = delete;

    // What the user does at the next file dialog the editor opens; to be
    // said before the press that opens it. The name is a path or a file name.
    void WillAnswer(const std::string& name, DialogClose close) {
        auto* poll = new QTimer;
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, [this, poll, name = QString::fromStdString(name), close] {
            // The user acts once the dialog has the keyboard.
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isActiveWindow()) return;
            poll->stop();
            poll->deleteLater();
            Answer(*dialog, name, close);
            // A dialog the answer did not close would hold the test for ever.
            QPointer<QFileDialog> open = dialog;
            if (open && open->isVisible() && !QTest::qWaitFor([&] { return !open || !open->isVisible(); }, 5000)) {
                closed = false;
                open->reject();
            }
        });
        poll->start();
    }

    // False when the completion list never opened, so the close it was
    // asked for could not be made.
    bool listOpened = true;
    // False when the dialog stayed open after the answer.
    bool closed = true;

private:
    // A key as the keyboard sends it: to the list while it is open, else to the focus.
    static void Press(Qt::Key key) {
        QTest::keyClick(static_cast<QWidget*>(nullptr), key);
    }

    void Answer(QFileDialog& dialog, const QString& name, DialogClose close) {
        auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
        auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
        switch (close) {
        case DialogClose::Enter:
            field->setText(name);
            Press(Qt::Key_Return);
            break;
        case DialogClose::EnterWithTheNameListOpen:
            TypeUntilTheListOpens(*field, name);
            Press(Qt::Key_Return);
            break;
        case DialogClose::Escape:
            Press(Qt::Key_Escape);
            break;
        case DialogClose::ClickOnAccept:
            field->setText(name);
            QTest::mouseClick(buttons->button(dialog.acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                          : QDialogButtonBox::Open),
                              Qt::LeftButton);
            break;
        case DialogClose::ClickOnCancel:
            QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
            break;
        }
    }

    // The list lists the folder once the dialog has read it, which it does
    // in the background: the last letter is typed again until the list shows.
    void TypeUntilTheListOpens(QLineEdit& field, const QString& name) {
        QTest::keyClicks(&field, name);
        QAbstractItemView* list = field.completer()->popup();
        for (int tries = 0; tries < 50 && !list->isVisible(); ++tries) {
            QTest::qWait(20);
            if (list->isVisible()) break;
            QTest::keyClick(&field, Qt::Key_Backspace);
            QTest::keyClicks(&field, name.right(1));
        }
        listOpened = list->isVisible();
    }
};

}  // namespace form
