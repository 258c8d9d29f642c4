#pragma once

#include <QImage>
#include <QWidget>

namespace sorbel::toolkit {

// A picture stretched over the whole control, whatever the image's own size.
// Pixels are repeated rather than blended, so a small drawing stays crisp.
class Picture : public QWidget {
    Q_OBJECT
public:
    explicit Picture(QWidget* parent = nullptr);

    const QImage& Image() const { return image_; }
    void SetImage(const QImage& image);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

}  // namespace sorbel::toolkit
