#include "toolkit/picture.h"

#include <QPainter>

namespace sorbel::toolkit {

Picture::Picture(QWidget* parent) : QWidget(parent) {}

void Picture::SetImage(const QImage& image, Stretch stretch) {
    image_ = image;
    stretch_ = stretch;
    stretched_ = QImage();
    update();
}

void Picture::paintEvent(QPaintEvent* /*event*/) {
    if (image_.isNull()) return;
    QPainter painter(this);
    if (stretch_ == Stretch::Repeat) {
        painter.drawImage(rect(), image_);
        return;
    }
    // The control's size in the pixels it lands on, whatever the ratio
    // (the window's now, or that of a picture it is grabbed into).
    const QSize pixels = painter.deviceTransform().mapRect(QRectF(rect())).size().toSize();
    if (stretched_.size() != pixels) {
        stretched_ = image_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    painter.drawImage(QRectF(rect()), stretched_);
}

}  // namespace sorbel::toolkit
