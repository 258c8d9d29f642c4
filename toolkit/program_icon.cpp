/*
 * Draws the icon with plain painter calls on a 32-bit canvas, then reduces it to an indexed image
 * with a fixed palette.
 */
#include "toolkit/program_icon.h"

#include <QPainter>
#include <QPolygon>
#include <QVector>

namespace sorbel::toolkit {
namespace {

// The sixteen colours of the classic 4-bit palette.
QVector<QRgb> SixteenColours() {
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

}  // namespace

QImage ProgramIconImage() {
    QImage canvas(32, 32, QImage::Format_RGB32);
    canvas.fill(qRgb(0, 255, 255));
    {
        // The inner scope ends the painter before the canvas is converted. It works on RGB32
        // because QPainter cannot draw on an indexed image.
        QPainter p(&canvas);
        // Smoothed edges would add in-between shades that the palette lacks.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        // Ears, then the head between them.
        p.drawPolyline(QPolygon({QPoint(5, 14), QPoint(5, 3), QPoint(12, 9)}));
        p.drawPolyline(QPolygon({QPoint(26, 14), QPoint(26, 3), QPoint(19, 9)}));
        p.drawLine(12, 9, 19, 9);
        // Qt counts angles in sixteenths of a degree, from three o'clock, with negative spans
        // clockwise: -180 * 16 = -2880 draws the lower half, the chin.
        p.drawArc(QRect(3, 7, 25, 22), 0, -180 * 16);
        p.drawLine(3, 18, 5, 14);
        p.drawLine(28, 18, 26, 14);
        // Eyes, nose, mouth.
        p.drawEllipse(QRect(9, 14, 4, 3));
        p.drawEllipse(QRect(18, 14, 4, 3));
        p.drawPoint(11, 15);
        p.drawPoint(20, 15);
        p.drawPolygon(QPolygon({QPoint(14, 20), QPoint(17, 20), QPoint(15, 22)}));
        p.drawLine(15, 22, 15, 23);
        p.drawLine(15, 23, 13, 25);
        p.drawLine(16, 23, 18, 25);
        // Whiskers.
        p.drawLine(1, 19, 10, 21);
        p.drawLine(1, 23, 10, 22);
        p.drawLine(30, 19, 21, 21);
        p.drawLine(30, 23, 21, 22);
    }
    // Both colours used are in the table, black at index 0 and cyan at 14, so the conversion
    // shifts neither.
    return canvas.convertToFormat(QImage::Format_Indexed8, SixteenColours(), Qt::ThresholdDither);
}

// QPixmap needs the QGuiApplication to exist first; the QImage above does not.
QIcon ProgramIcon() { return QIcon(QPixmap::fromImage(ProgramIconImage())); }

}  // namespace sorbel::toolkit
