/*
 * Shows one message at a time in a framed row of icon, wrapping text and close button, tinted by
 * the message's tone. Say sets the palette, frame, margins, icon and text interaction and marks
 * the label as holding a message; Clear undoes each of these but keeps the row's height. Ended
 * clears only when a message is shown whose Lasts matches what ended. The constructor ends with
 * Clear, so the bar starts out empty.
 */
#include "pc/NoticeBar.h"

#include <QHBoxLayout>
#include <algorithm>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

#include "ui/NotificationLabel.h"

namespace pc {

namespace {

// The room above and below a message's text.
constexpr int kMarginTop = 4, kMarginBottom = 4;

// The colour a tone tints the bar with, and the icon beside its text.
struct Look {
    QColor accent;
    QStyle::StandardPixmap icon;
};

Look LookOf(Tone tone, const QPalette& palette) {
    switch (tone) {
        case Tone::Error: return {QColor(0xd0, 0x50, 0x20), QStyle::SP_MessageBoxCritical};
        case Tone::Warning: return {QColor(0xe0, 0xb0, 0x00), QStyle::SP_MessageBoxWarning};
        case Tone::Hint: return {palette.color(QPalette::Highlight), QStyle::SP_MessageBoxInformation};
        case Tone::Done: return {QColor(0x30, 0xa0, 0x40), QStyle::SP_DialogApplyButton};
    }
    // Reached only by a tone value that none of the four cases names, which the switch would
    // otherwise leave without a result.
    return {palette.color(QPalette::Highlight), QStyle::SP_MessageBoxInformation};
}

}  // namespace

NoticeBar::NoticeBar(QWidget* parent) : QFrame(parent) {
    icon_ = new QLabel;
    text_ = new NotificationLabel;
    text_->setWordWrap(true);
    text_->setTextFormat(Qt::PlainText);
    close_ = new QToolButton;
    close_->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    close_->setAutoRaise(true);
    close_->setAccessibleName(tr("Close the message"));
    close_->setToolTip(close_->accessibleName());
    auto* row = new QHBoxLayout(this);
    row->addWidget(icon_, 0, Qt::AlignTop);
    row->addWidget(text_, 1);
    row->addWidget(close_, 0, Qt::AlignTop);
    connect(close_, &QToolButton::clicked, this, &NoticeBar::Clear);
    // The line keeps the room of a message of one line while empty, so that
    // a message that comes does not push the page down.
    const int line = std::max({fontMetrics().height(), style()->pixelMetric(QStyle::PM_SmallIconSize),
                               close_->sizeHint().height()});
    // The height a one-line message needs, fixed while empty. For example, with a line of 20,
    // margins of 4 and 4 and a frame of 1 on each side, it is 20 + 8 + 2 = 30.
    setMinimumHeight(line + kMarginTop + kMarginBottom + 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
    Clear();
}

void NoticeBar::Say(const QString& text, Tone tone, Lasts lasts) {
    if (text.isEmpty()) return Clear();
    tone_ = tone;
    lasts_ = lasts;
    // LookOf gets a default palette, so the Hint accent is the application's highlight rather than
    // anything set on this bar by an earlier Say.
    const Look look = LookOf(tone, QPalette());
    QPalette p = palette();
    // The base comes from the default palette, not from palette(), which an earlier Say has
    // already tinted; otherwise tints would pile up. One quarter accent and three quarters window:
    // a window red of 240 with an Error red of 0xd0 (208) gives (720 + 208) / 4 = 232.
    QColor back = QPalette().color(QPalette::Window);
    back = QColor((back.red() * 3 + look.accent.red()) / 4, (back.green() * 3 + look.accent.green()) / 4,
                  (back.blue() * 3 + look.accent.blue()) / 4);
    p.setColor(QPalette::Window, back);
    setPalette(p);
    setAutoFillBackground(true);
    setFrameShape(QFrame::StyledPanel);
    // These margins match kMarginTop and kMarginBottom, which the minimum height already counts,
    // so the bar's height does not change when a message appears.
    layout()->setContentsMargins(8, kMarginTop, 4, kMarginBottom);
    const int side = style()->pixelMetric(QStyle::PM_SmallIconSize);
    icon_->setPixmap(style()->standardIcon(look.icon).pixmap(side, side));
    icon_->show();
    close_->show();
    // A message can be reached by Tab and read again; an empty line cannot.
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setText(text);
    text_->MessagePut(true);
}

void NoticeBar::SetStillChanging(std::function<bool()> stillChanging) {
    text_->SetStillChanging(std::move(stillChanging));
}

void NoticeBar::Clear() {
    text_->clear();
    text_->MessagePut(false);
    text_->setTextInteractionFlags(Qt::NoTextInteraction);
    text_->setFocusPolicy(Qt::NoFocus);
    icon_->hide();
    close_->hide();
    setAutoFillBackground(false);
    setFrameShape(QFrame::NoFrame);
    // Zero margins while empty; the minimum height still keeps the room a message needs.
    layout()->setContentsMargins(0, 0, 0, 0);
}

void NoticeBar::Ended(Lasts what) {
    // An empty bar has nothing to clear. A message that lasts until something else ends stays
    // shown.
    if (!text_->text().isEmpty() && lasts_ == what) Clear();
}

QString NoticeBar::Text() const { return text_->text(); }

}  // namespace pc
