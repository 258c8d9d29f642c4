#include "toolkit/caption_fit.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace sorbel::toolkit {
namespace {

// Smaller than this, a caption would no longer be read.
constexpr int kSmallestPixels = 6;

QString Caption(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    return {};
}

QStyleOptionButton ButtonOption(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return option;
}

// The rectangle the control lays its caption out in, with the alignment it
// uses, as Qt's label and the style's buttons draw them.
QRectF TextArea(const QWidget* control, int* flags) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        *flags = static_cast<int>(label->alignment());
        return label->contentsRect();
    }
    if (const auto* radio = qobject_cast<const QRadioButton*>(control)) {
        *flags = Qt::AlignLeft | Qt::AlignVCenter;
        const QStyleOptionButton option = ButtonOption(radio);
        return radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
    }
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        *flags = Qt::AlignCenter;
        const QStyleOptionButton option = ButtonOption(button);
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    return {};
}

// The ink of `text` in the control's font, laid out in `area` with `flags`:
// where its advance box goes, then its glyphs' outlines from there. A face
// without an italic or bold of its own is slanted or thickened as it is
// drawn; Windows' font engine leaves that out of the glyphs' bounds but not
// out of their outlines, so both count.
QRectF InkIn(const QWidget* control, const QString& text, const QRectF& area, int flags) {
    const QFont& font = control->font();
    const QFontMetricsF metrics(font);
    const QRectF box = metrics.boundingRect(area, flags | Qt::TextSingleLine, text);
    QPainterPath outlines;
    outlines.addText(0, 0, font, text);
    // The glyph bounds of a text reach back to its origin even where it
    // starts with a blank, which has no ink («" 2"»): only its inked part
    // counts, where it is drawn.
    qsizetype lead = 0;
    while (lead < text.size() && text.at(lead).isSpace()) ++lead;
    const QString inked = text.mid(lead).trimmed();
    QRectF glyphs = outlines.boundingRect();
    if (!inked.isEmpty()) {
        glyphs |= metrics.tightBoundingRect(inked).translated(metrics.horizontalAdvance(text.left(lead)), 0);
    }
    return glyphs.translated(box.left(), box.top() + metrics.ascent());
}

// How far `ink` reaches out of `room` on its worst side (less than 0: how
// far it keeps from the room's edge there).
qreal Overflow(const QRectF& ink, const QRectF& room) {
    return std::max({room.left() - ink.left(), ink.right() - room.right(), room.top() - ink.top(),
                     ink.bottom() - room.bottom()});
}

// Whether `ink` shows inside `room`, both in the control's coordinates, as
// it is drawn on the device: every device pixel the ink touches (its
// smoothing too) lies in the room with its centre. At a fractional device
// pixel ratio a pixel of the design's edge shares a device pixel with the
// next, which a glyph may touch.
bool ShowsInside(const QWidget* control, const QRectF& ink, const QRectF& room) {
    const qreal ratio = control->devicePixelRatioF();
    const QPointF at = control->mapTo(control->window(), QPoint(0, 0));
    const auto inside = [ratio](qreal inkFrom, qreal inkTo, qreal roomFrom, qreal roomTo, qreal offset) {
        const qreal first = std::floor((inkFrom + offset) * ratio);
        const qreal last = std::ceil((inkTo + offset) * ratio) - 1;
        return (first + 0.5) / ratio - offset >= roomFrom && (last + 0.5) / ratio - offset < roomTo;
    };
    return inside(ink.left(), ink.right(), room.left(), room.right(), at.x()) &&
           inside(ink.top(), ink.bottom(), room.top(), room.bottom(), at.y());
}

}  // namespace

QRectF CaptionInk(const QWidget* control) {
    const QString text = Caption(control);
    if (text.isEmpty()) return {};
    int flags = 0;
    const QRectF area = TextArea(control, &flags);
    return InkIn(control, text, area, flags);
}

QSize SizeForCaption(const QLabel* label, QSize hint) {
    if (label->text().isEmpty()) return hint;
    const int border = label->frameWidth();
    const QMargins frame = label->contentsMargins() + QMargins(border, border, border, border);
    const int flags = static_cast<int>(label->alignment());
    // A pixel wider or higher at a time, where the ink passes that side.
    for (int more = 0; more < 16; ++more) {
        const QRectF contents(QPointF(frame.left(), frame.top()), hint.shrunkBy(frame));
        const QRectF ink = InkIn(label, label->text(), contents, flags);
        if (ShowsInside(label, ink, contents)) break;
        hint += QSize(ink.right() > contents.right() || ink.left() < contents.left() ? 1 : 0,
                      ink.bottom() > contents.bottom() || ink.top() < contents.top() ? 1 : 0);
    }
    return hint;
}

QRect CaptionRoom(const QWidget* control) {
    QRect room = control->rect();
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        room = label->contentsRect();
    } else if (const auto* radio = qobject_cast<const QRadioButton*>(control)) {
        int flags = 0;
        room.setLeft(static_cast<int>(TextArea(radio, &flags).left()));  // not over the round mark
    } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        const QStyleOptionButton option = ButtonOption(button);
        const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
        room.adjust(frame, frame, -frame, -frame);  // not over the bevel
    }
    const QWidget* parent = control->parentWidget();
    if (parent == nullptr) return room;
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(control)) + 1; i < siblings.size(); ++i) {
        const auto* above = qobject_cast<const QWidget*>(siblings.at(i));
        if (above == nullptr || above->isHidden() || above->testAttribute(Qt::WA_TransparentForMouseEvents)) continue;
        const QRect covered = above->geometry().translated(-control->pos()).intersected(room);
        if (covered.isEmpty()) continue;
        // The side it covers is cut off; one that covers all is no room at all.
        if (covered.left() > room.left()) {
            room.setRight(covered.left() - 1);
        } else if (covered.right() < room.right()) {
            room.setLeft(covered.right() + 1);
        } else if (covered.top() > room.top()) {
            room.setBottom(covered.top() - 1);
        } else if (covered.bottom() < room.bottom()) {
            room.setTop(covered.bottom() + 1);
        } else {
            return {};
        }
    }
    return room;
}

void FitCaption(QWidget* control) {
    const QRectF room = CaptionRoom(control);
    QFont font = control->font();
    QRectF ink = CaptionInk(control);
    while (!ShowsInside(control, ink, room) && font.pixelSize() > kSmallestPixels) {
        // Ink wider or taller than the room shrinks with the size: straight
        // to the size where it would be no more than the room, then a pixel
        // at a time; each size tried costs a font of its own.
        const QFont before = font;
        const qreal shrink = std::min({1.0, room.width() / ink.width(), room.height() / ink.height()});
        const int smaller = static_cast<int>(std::floor(font.pixelSize() * shrink));
        font.setPixelSize(std::clamp(smaller, kSmallestPixels, font.pixelSize() - 1));
        control->setFont(font);
        const QRectF smallerInk = CaptionInk(control);
        // Where the ink leaves the room on a side it is aligned to, no size
        // brings it in: a smaller caption would only be harder to read.
        if (Overflow(smallerInk, room) >= Overflow(ink, room)) {
            control->setFont(before);
            return;
        }
        ink = smallerInk;
    }
}

}  // namespace sorbel::toolkit
