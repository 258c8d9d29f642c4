/*
 * Draws a thin diagonal across the widget's rectangle and reports its end points; painting uses
 * the widget's own coordinates, the end points the parent's.
 */
#include "toolkit/line.h"

#include <QPainter>

namespace sorbel::toolkit {

Line::Line(QWidget* parent, bool rising) : QWidget(parent), rising_(rising) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QPoint Line::From() const { return rising_ ? geometry().bottomLeft() : geometry().topLeft(); }
QPoint Line::To() const { return rising_ ? geometry().topRight() : geometry().bottomRight(); }

void Line::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // Width 0 makes a cosmetic pen: one pixel under any painter transform.
    painter.setPen(QPen(palette().color(QPalette::WindowText), 0));
    const QRect r = rect();
    if (rising_) {
        painter.drawLine(r.bottomLeft(), r.topRight());
    } else {
        painter.drawLine(r.topLeft(), r.bottomRight());
    }
}

}  // namespace sorbel::toolkit
