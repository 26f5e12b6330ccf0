#pragma once
#include <QString>
#include <QWidget>
#include <functional>

#include "game/Language.h"
#include "pc/MessageKind.h"
#include "pc/Session.h"

class QFormLayout;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace pc {

// A page of the window over the open save: it shows the document whenever
// its bytes change, and turns each edit of a control into one verb.
class Page : public QWidget {
    Q_OBJECT
public:
    Page(Session& session, QWidget* parent = nullptr);
    // Shows the document as it is now; a control the user is editing keeps
    // what they typed.
    virtual void Refresh() = 0;
    // Refresh, at once or, while the page is behind another, once it is
    // shown: a page behind another tells a screen reader of every control it
    // changes, and an action's notification came after so many such events
    // that the screen reader dropped it.
    void RefreshWhenShown();

signals:
    // Something the user must hear: an edit refused, a file not taken (an
    // error, by default), a member moved.
    void Said(const QString& text, pc::Tone tone = pc::Tone::Error, pc::Lasts lasts = pc::Lasts::UntilChange);

protected:
    void showEvent(QShowEvent* event) override;
    // Whether the page is behind another of its shown window, with a screen
    // reader listening.
    bool OutOfSight() const;
    // One verb as one undo step named name; a refusal is said and the
    // controls show the document again.
    bool Change(const QString& name, const std::function<save::EditVerdict(save::SaveDocument&)>& verb);
    Session& session_;

private:
    bool stale_ = false;
};

// A label for field in form, with the keyboard mnemonic it marks with &; the
// field is named for a screen reader exactly as the label reads.
QLabel* AddLabelled(QFormLayout* form, const QString& label, QWidget* field);
// The visible label's text without its mnemonic mark, as a screen reader says it.
QString Spoken(const QString& label);
// A spin box for least..most that commits when the user leaves it or
// presses Enter; a number typed beyond them is refused in words on page.
QSpinBox* NumberField(int least, int most, Page* page);
// Lays inner out as the whole of page, in a scroll area, so that no part of
// it is out of reach on a small screen or with a large font.
void FillScrolled(Page* page, QWidget* inner);
// Sets a value without firing the control's signals.
void ShowNumber(QSpinBox* box, int value);
// Shows text in field, unless the user is typing there.
void ShowText(QLineEdit* field, const QString& text);
// Shows a name of the save in field as ShowText does, in the language of
// the save's games, which a screen reader is told as the text's language.
void ShowName(QLineEdit* field, const QString& name, game::Language language);

}  // namespace pc
