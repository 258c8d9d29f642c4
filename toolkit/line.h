#pragma once

#include <QWidget>

namespace sorbel::toolkit {

// A drawn line in its foreground colour, from one end point to the other,
// both included, one pixel thick at 1x and one device pixel more for each
// whole step of the device pixel ratio, as the other one-pixel edges of a
// window grow. It lets clicks through to whatever lies beneath, so it can
// cross other controls.
class Line : public QWidget {
    Q_OBJECT
public:
    explicit Line(QWidget* parent = nullptr);

    // End points in the parent's coordinates; they move with the line.
    void SetEnds(QPoint from, QPoint to);
    QPoint From() const { return pos() + from_; }
    QPoint To() const { return pos() + to_; }

    // Device pixels a line is thick at `ratio`: never none.
    static int Thickness(qreal ratio);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_;  // in the line's own coordinates
    QPoint to_;
};

}  // namespace sorbel::toolkit
