#pragma once
#include <QSpinBox>
#include <optional>

namespace pc {

// A spin box that keeps a number typed beyond its range, instead of taking
// no more digits as a plain one does (typing 1234567 into a field of 0 to
// 999999 would leave 123456 without a word): left with such a number, by
// Enter or by moving on, it tells what was typed and shows its value again.
class NumberBox : public QSpinBox {
    Q_OBJECT
public:
    using QSpinBox::QSpinBox;
    // The least value a user can type: a special value below it is shown
    // only as its text.
    int LeastTyped() const { return specialValueText().isEmpty() ? minimum() : minimum() + 1; }

signals:
    // A number was typed beyond LeastTyped() to maximum(), as typed.
    void Beyond(const QString& typed);

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The number typed, when it is one beyond the range.
    std::optional<qlonglong> TypedBeyond(const QString& text) const;
    void TellBeyond();
};

}  // namespace pc
