#pragma once
#include <QFrame>

class QLabel;
class QToolButton;

namespace pc {

// A line at the top of the window for what the user must know now: a load's
// verdict, a refused edit, a write's outcome. A screen reader is told each
// new text as an alert.
class NoticeBar : public QFrame {
    Q_OBJECT
public:
    explicit NoticeBar(QWidget* parent = nullptr);
    void Say(const QString& text, bool warning = true);
    QString Text() const;

private:
    QLabel* text_;
    QToolButton* close_;
};

}  // namespace pc
