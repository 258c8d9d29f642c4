#pragma once

// Whether a control's caption shows whole: drawn as the control draws it (in
// the area its style gives the text, aligned as the control aligns it) but
// unclipped, on a canvas with room all round, every pixel its ink touches,
// however faintly, must lie inside the control's inner rectangle (within a
// label's border, off a button's bevel, right of an option button's mark)
// and not under a control stacked above it.
#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtMath>
#include <span>

#include "toolkit/control_table.h"
#include "toolkit/fonts.h"

namespace sorbel::test {

inline QString RectText(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

struct CaptionLayout {
    QString text;
    QRect area;
    int alignment = Qt::AlignCenter;
    QRect inner;
};

inline CaptionLayout CaptionLayoutOf(const QWidget* control) {
    CaptionLayout layout;
    layout.inner = control->rect();
    const QStyle* style = control->style();
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = layout.text = button->text();
        layout.area = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
        layout.inner = control->rect().adjusted(frame, frame, -frame, -frame);
    } else if (const auto* radio = qobject_cast<const QRadioButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = layout.text = radio->text();
        layout.area = style->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        layout.alignment = Qt::AlignLeft | Qt::AlignVCenter;
        layout.inner.setLeft(layout.area.left());
    } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
        layout.text = label->text();
        layout.inner = layout.area = label->contentsRect();
        layout.alignment = static_cast<int>(label->alignment());
    }
    return layout;
}

// Every pixel of the design the caption's ink touches, in the control's
// coordinates, drawn at the control's own device pixel ratio.
inline QList<QPoint> CaptionInk(const QWidget* control, const CaptionLayout& layout) {
    const int room = 2 * control->fontMetrics().height();
    const qreal ratio = control->devicePixelRatioF();
    QImage canvas((control->size() + QSize(2 * room, 2 * room)) * ratio, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setFont(control->font());
    painter.setPen(Qt::black);
    painter.translate(room, room);
    // Not clipped to the area, as the control's own drawing is: what falls
    // outside it is what the control cuts off.
    control->style()->drawItemText(&painter, layout.area, layout.alignment | Qt::TextDontClip, control->palette(), true,
                                   layout.text);
    painter.end();
    QList<QPoint> ink;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            // A device pixel belongs to the pixel of the design its centre lies in.
            if (canvas.pixel(x, y) != qRgb(255, 255, 255)) {
                ink << QPoint(qFloor((x + 0.5) / ratio) - room, qFloor((y + 0.5) / ratio) - room);
            }
        }
    }
    return ink;
}

// What of the caption is not seen; empty when all of it shows.
inline QString CaptionUnseen(const QWidget* control) {
    const CaptionLayout layout = CaptionLayoutOf(control);
    if (layout.text.isEmpty()) return {};
    QList<QRect> above;
    const QObjectList& siblings = control->parentWidget()->children();
    for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(control)) + 1; i < siblings.size(); ++i) {
        const auto* widget = qobject_cast<const QWidget*>(siblings.at(i));
        if (widget != nullptr && !widget->isHidden() && !widget->testAttribute(Qt::WA_TransparentForMouseEvents)) {
            above << widget->geometry().translated(-control->pos());
        }
    }
    QRect outside, covered;
    for (const QPoint& at : CaptionInk(control, layout)) {
        if (!layout.inner.contains(at)) outside |= QRect(at, QSize(1, 1));
        for (const QRect& r : above) {
            if (r.contains(at)) covered |= QRect(at, QSize(1, 1));
        }
    }
    if (outside.isNull() && covered.isNull()) return {};
    return QStringLiteral("%1 «%2» in %3 (%4 px): ink %5 outside %6, %7 covered")
        .arg(control->objectName(), layout.text, QFontInfo(control->font()).family())
        .arg(control->font().pixelSize())
        .arg(RectText(outside), RectText(layout.inner), RectText(covered));
}

// Why a caption drawn much smaller than `designed` should not have been: it
// shows whole at its designed size. The fit judges from the glyphs' bounds,
// which are whole pixels, so it may stop a pixel or two short of what the
// drawn pixels allow; under three quarters of the size is a fit gone wrong.
inline QString ShrunkWithoutNeed(QWidget* control, const QFont& designed) {
    const QFont fitted = control->font();
    if (fitted.pixelSize() <= 0 || 4 * fitted.pixelSize() >= 3 * designed.pixelSize()) return {};
    QFont tried = fitted;
    tried.setPixelSize(designed.pixelSize());
    control->setFont(tried);
    const bool whole = CaptionUnseen(control).isEmpty();
    control->setFont(fitted);
    if (!whole) return {};
    return QStringLiteral("%1 «%2» drawn at %3 px, though it shows whole at its designed %4 px")
        .arg(control->objectName(), CaptionLayoutOf(control).text)
        .arg(fitted.pixelSize())
        .arg(designed.pixelSize());
}

// The captions of a design table's labels and buttons that `wanted` picks
// and that do not show whole in `window`, or were made smaller than the
// design at `scale` without need.
template <class Wanted>
QStringList CaptionsUnseen(const QWidget& window, std::span<const toolkit::ControlRow> rows, const toolkit::Scale& scale,
                           Wanted wanted) {
    QStringList unseen;
    for (const toolkit::ControlRow& row : rows) {
        using toolkit::ControlKind;
        if (row.caption.empty() || !wanted(row) ||
            (row.kind != ControlKind::PushButton && row.kind != ControlKind::Label &&
             row.kind != ControlKind::OptionButton)) {
            continue;
        }
        const QString name = toolkit::ControlName(row.name, row.index);
        auto* control = window.findChild<QWidget*>(name);
        if (control == nullptr) {
            unseen << name + QStringLiteral(": not built");
        } else if (const QString problem = CaptionUnseen(control); !problem.isEmpty()) {
            unseen << window.objectName() + QLatin1Char(' ') + problem;
        } else if (const QString needless = ShrunkWithoutNeed(control, toolkit::MakeFont(row.font, scale));
                   !needless.isEmpty()) {
            unseen << window.objectName() + QLatin1Char(' ') + needless;
        }
    }
    return unseen;
}

}  // namespace sorbel::test
