#include "pc/SlotButton.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QHash>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionFocusRect>
#include <QUrl>
#include <algorithm>

#include "game/SpeciesIndex.h"
#include "game/SpeciesTable.h"
#include "pc/SlotNames.h"
#include "pc/TypeColours.h"
#include "save/ExperienceCurve.h"

namespace pc {

const char* const SlotButton::kSlotMime = "application/x-quorvane-slot";

SlotButton::SlotButton(const save::MemberSlot& slot, QWidget* parent) : QAbstractButton(parent), slot_(slot) {
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Show(std::nullopt, language_);
}

void SlotButton::Show(const std::optional<save::Member>& member, game::Language language) {
    member_ = member;
    if (language != language_) {
        language_ = language;
        updateGeometry();
    }
    text_ = SlotText(slot_, member, language);
    update();
    Name();
}

void SlotButton::Name() {
    const QString name = picked_ ? tr("%1, chosen").arg(text_) : text_;
    // A screen reader is told of a new name each time one is set, and each
    // time a button's text is: only a slot whose text changes tells it, and
    // only by its name, the text being drawn by the slot itself.
    if (name == accessibleName()) return;
    setAccessibleName(name);
    setToolTip(name);
}

void SlotButton::SetPicked(bool picked) {
    if (picked_ == picked) return;
    picked_ = picked;
    update();
    Name();
}

void SlotButton::SetChosen(bool chosen) {
    if (chosen_ == chosen) return;
    chosen_ = chosen;
    update();
}

void SlotButton::SetCut(bool cut) {
    cut_ = cut;
    update();
}

namespace {

// The band of type colours down the left edge, and the room around the text.
constexpr int kBand = 8, kTextLeft = kBand + 8, kTextRight = 6, kLevelGap = 6;

QFont Bold(QFont font) {
    font.setBold(true);
    return font;
}

// The width of the widest species name of language's games in a font,
// measured once a font and language.
int WidestSpecies(const QFont& font, game::Language language) {
    static QHash<QString, int> widths;
    const QString key = font.key() + QString::fromLatin1(game::CodeOf(language).data(), qsizetype(game::CodeOf(language).size()));
    auto known = widths.constFind(key);
    if (known != widths.constEnd()) return *known;
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const game::Species& s : game::kSpecies)
        widest = std::max(widest, metrics.horizontalAdvance(SpeciesText(s.internal, language)));
    return widths[key] = widest;
}

}  // namespace

QSize SlotButton::sizeHint() const {
    // Room for the longest name the games write, as many of the widest
    // letters as the longest nickname of either layout (a kana is no wider
    // than a W), so that no nickname is cut; and for a species of the
    // save's language and "Lv 100".
    const QFontMetrics bold(Bold(font()));
    const int name = bold.horizontalAdvance(QString(int(save::kWidestNameSlot - 1), QLatin1Char('W')));
    const int second = WidestSpecies(font(), language_) + kLevelGap + bold.horizontalAdvance(tr("Lv %1").arg(save::kMostLevel));
    return {kTextLeft + std::max(name, second) + kTextRight, fontMetrics().height() * 2 + 12};
}

QSize SlotButton::minimumSizeHint() const { return sizeHint(); }

void SlotButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& p = palette();
    const QRectF frame = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    QPainterPath outline;
    outline.addRoundedRect(frame, 6, 6);
    painter.fillPath(outline, chosen_ || picked_ ? p.color(QPalette::Highlight).lighter(dropTarget_ ? 100 : 170)
                                           : p.color(QPalette::Base));
    if (chosen_ || picked_) painter.fillPath(outline, QColor(p.color(QPalette::Base).red(), p.color(QPalette::Base).green(),
                                                      p.color(QPalette::Base).blue(), 150));
    const int band = kBand;
    if (member_) {
        // The two types as a band down the left edge: one colour, or two halves.
        const uint8_t dex = game::kDexOfInternal[member_->record.species];
        const uint8_t t1 = dex ? uint8_t(game::kSpecies[dex - 1].type1) : member_->record.type1;
        const uint8_t t2 = dex ? uint8_t(game::kSpecies[dex - 1].type2) : member_->record.type2;
        const QRectF left(frame.left(), frame.top(), band, frame.height());
        painter.save();
        painter.setClipPath(outline);
        painter.fillRect(QRectF(left.left(), left.top(), band, left.height() / 2), ColourOfType(t1));
        painter.fillRect(QRectF(left.left(), left.center().y(), band, left.height() / 2), ColourOfType(t2));
        painter.restore();
    }
    // A picked member is framed as a drop target is, so that the eye tells
    // the members picked from the one slot merely chosen.
    const bool framed = dropTarget_ || picked_;
    QPen pen(framed ? p.color(QPalette::Highlight) : p.color(QPalette::Mid), framed ? 2.5 : 1);
    if (cut_) pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    painter.drawPath(outline);

    const QRect text = rect().adjusted(kTextLeft, 4, -kTextRight, -4);
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();
    if (!member_) {
        painter.setPen(p.color(QPalette::PlaceholderText));
        painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, tr("empty"));
    } else {
        // Squeezed narrower than its size hint, a text is cut with an
        // ellipsis; the tooltip holds it whole.
        const QFont bold = Bold(font());
        painter.setFont(bold);
        painter.setPen(p.color(QPalette::Text));
        painter.drawText(QRect(text.left(), text.top(), text.width(), line), Qt::AlignLeft,
                         QFontMetrics(bold).elidedText(NicknameText(*member_, language_), Qt::ElideRight, text.width()));
        const QString level = tr("Lv %1").arg(LevelShown(slot_, *member_));
        const int levelWidth = QFontMetrics(bold).horizontalAdvance(level);
        painter.drawText(QRect(text.left(), text.top() + line, text.width(), line), Qt::AlignRight, level);
        painter.setFont(font());
        const int speciesWidth = text.width() - levelWidth - kLevelGap;
        painter.drawText(QRect(text.left(), text.top() + line, speciesWidth, line), Qt::AlignLeft,
                         metrics.elidedText(SpeciesText(member_->record.species, language_), Qt::ElideRight, speciesWidth));
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void SlotButton::mousePressEvent(QMouseEvent* event) {
    const Qt::KeyboardModifiers picking = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    // The page picks from the slot chosen before the click, then puts the focus here.
    if (event->button() == Qt::LeftButton && picking) {
        emit PickAsked(slot_, picking);
        return;
    }
    if (event->button() == Qt::LeftButton) {
        pressedAt_ = event->position().toPoint();
        emit Chosen(slot_);
    }
    QAbstractButton::mousePressEvent(event);
}

void SlotButton::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) || !member_ || !dragData_ ||
        (event->position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance()) {
        QAbstractButton::mouseMoveEvent(event);
        return;
    }
    setDown(false);
    auto* drag = new QDrag(this);
    drag->setMimeData(dragData_(slot_));
    QPixmap picture(size() * devicePixelRatioF());
    picture.setDevicePixelRatio(devicePixelRatioF());
    picture.fill(Qt::transparent);
    render(&picture, {}, {}, QWidget::DrawChildren);
    drag->setPixmap(picture);
    drag->setHotSpot(event->position().toPoint());
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
}

void SlotButton::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QAbstractButton::mouseDoubleClickEvent(event);
    emit Chosen(slot_);
    emit ShowAsked(slot_);
}

void SlotButton::contextMenuEvent(QContextMenuEvent* event) {
    emit Chosen(slot_);
    emit MenuAsked(slot_, event->globalPos());
}

void SlotButton::focusInEvent(QFocusEvent* event) {
    QAbstractButton::focusInEvent(event);
    // A click chooses the slot itself, unless it picks (mousePressEvent).
    if (event->reason() != Qt::MouseFocusReason) emit Chosen(slot_);
}

QByteArray SlotButton::MimeOfSlots(const std::vector<save::MemberSlot>& several) {
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    // The slots mean something only to the window they came from; another
    // Quorvane PC takes the member file the drag carries too.
    out << qint64(QCoreApplication::applicationPid()) << quint32(several.size());
    for (const save::MemberSlot& slot : several) out << quint8(slot.place) << quint8(slot.box) << quint8(slot.index);
    return data;
}

std::vector<save::MemberSlot> SlotButton::SlotsOfMime(const QMimeData* mime) {
    if (!mime || !mime->hasFormat(kSlotMime)) return {};
    QDataStream in(mime->data(kSlotMime));
    qint64 pid = 0;
    quint32 count = 0;
    in >> pid >> count;
    if (in.status() != QDataStream::Ok || pid != QCoreApplication::applicationPid()) return {};
    std::vector<save::MemberSlot> several;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        quint8 place = 0, box = 0, index = 0;
        in >> place >> box >> index;
        if (in.status() != QDataStream::Ok || place > quint8(save::MemberSlot::Place::Daycare)) return {};
        several.push_back(save::MemberSlot{save::MemberSlot::Place(place), box, index});
    }
    return several;
}

bool SlotButton::Accepts(const QMimeData* mime) const {
    if (const auto from = SlotsOfMime(mime); !from.empty()) return from != std::vector{slot_};
    if (!mime->hasUrls() || mime->urls().size() != 1) return false;
    const QUrl url = mime->urls().front();
    return url.isLocalFile() && url.toLocalFile().endsWith(QStringLiteral(".pkm"), Qt::CaseInsensitive);
}

void SlotButton::dragEnterEvent(QDragEnterEvent* event) {
    if (!Accepts(event->mimeData())) return event->ignore();
    event->setDropAction(SlotsOfMime(event->mimeData()).empty() ? Qt::CopyAction : Qt::MoveAction);
    event->accept();
    dropTarget_ = true;
    update();
}

void SlotButton::dragMoveEvent(QDragMoveEvent* event) {
    if (!Accepts(event->mimeData())) return event->ignore();
    event->setDropAction(SlotsOfMime(event->mimeData()).empty() ? Qt::CopyAction : Qt::MoveAction);
    event->accept();
}

void SlotButton::dragLeaveEvent(QDragLeaveEvent*) {
    dropTarget_ = false;
    update();
}

void SlotButton::dropEvent(QDropEvent* event) {
    dropTarget_ = false;
    update();
    if (!Accepts(event->mimeData())) return event->ignore();
    if (const auto from = SlotsOfMime(event->mimeData()); !from.empty()) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        emit MembersDropped(from, slot_);
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    emit FileDropped(event->mimeData()->urls().front().toLocalFile(), slot_);
}

}  // namespace pc
