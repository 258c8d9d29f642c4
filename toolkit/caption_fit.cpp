#include "toolkit/caption_fit.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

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

}  // namespace

QRectF CaptionInk(const QWidget* control) {
    const QString text = Caption(control);
    if (text.isEmpty()) return {};
    int flags = 0;
    const QRectF area = TextArea(control, &flags);
    const QFontMetricsF metrics(control->font());
    // Where the text's advance box goes, then its ink from there.
    const QRectF box = metrics.boundingRect(area, flags | Qt::TextSingleLine, text);
    return metrics.tightBoundingRect(text).translated(box.left(), box.top() + metrics.ascent());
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
    while (!room.contains(CaptionInk(control)) && font.pixelSize() > kSmallestPixels) {
        font.setPixelSize(font.pixelSize() - 1);
        control->setFont(font);
    }
}

}  // namespace sorbel::toolkit
