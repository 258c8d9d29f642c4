#pragma once

#include <QImage>
#include <QWidget>

namespace sorbel::toolkit {

// How a picture is stretched over its control: `Repeat` repeats pixels rather
// than blending them, so a small drawing stays crisp; `Smooth` blends them, for
// a picture of a screen, scaled afresh to the device pixels the control is
// painted on (a window's ratio may change once it is shown: on Wayland, where
// the compositor tells it its fractional scale, or on another screen).
enum class Stretch { Repeat, Smooth };

// A picture stretched over the whole control, whatever the image's own size.
class Picture : public QWidget {
    Q_OBJECT
public:
    explicit Picture(QWidget* parent = nullptr);

    const QImage& Image() const { return image_; }
    void SetImage(const QImage& image, Stretch stretch = Stretch::Repeat);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    Stretch stretch_ = Stretch::Repeat;
    QImage stretched_;  // Smooth: the image at the size it was last painted at, in device pixels
};

}  // namespace sorbel::toolkit
