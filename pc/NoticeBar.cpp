#include "pc/NoticeBar.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace pc {

NoticeBar::NoticeBar(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    text_ = new QLabel;
    text_->setWordWrap(true);
    text_->setTextFormat(Qt::PlainText);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    close_ = new QToolButton;
    close_->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    close_->setAutoRaise(true);
    close_->setAccessibleName(tr("Close the message"));
    close_->setToolTip(close_->accessibleName());
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 4, 4);
    row->addWidget(text_, 1);
    row->addWidget(close_, 0, Qt::AlignTop);
    connect(close_, &QToolButton::clicked, this, &QWidget::hide);
    hide();
}

void NoticeBar::Say(const QString& text, bool warning) {
    if (text.isEmpty()) {
        hide();
        return;
    }
    QPalette p = palette();
    const QColor accent = warning ? QColor(0xd0, 0x60, 0x20) : p.color(QPalette::Highlight);
    QColor back = p.color(QPalette::Window);
    back = QColor((back.red() * 3 + accent.red()) / 4, (back.green() * 3 + accent.green()) / 4,
                  (back.blue() * 3 + accent.blue()) / 4);
    p.setColor(QPalette::Window, back);
    setPalette(p);
    text_->setText(text);
    text_->setAccessibleName(text);
    setAccessibleName(text);
    show();
    QAccessibleEvent alert(text_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

QString NoticeBar::Text() const { return isVisible() ? text_->text() : QString(); }

}  // namespace pc
