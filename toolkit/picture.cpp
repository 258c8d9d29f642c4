/*
 * Holds one image and scales it to the widget's current rectangle at each paint.
 */
#include "toolkit/picture.h"

#include <QPainter>

namespace sorbel::toolkit {

Picture::Picture(QWidget* parent) : QWidget(parent) {}

void Picture::SetImage(const QImage& image) {
    image_ = image;
    update();
}

void Picture::paintEvent(QPaintEvent* /*event*/) {
    // Until an image is set, nothing is drawn.
    if (image_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(rect(), image_);
}

}  // namespace sorbel::toolkit
