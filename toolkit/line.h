#pragma once

#include <QWidget>

namespace sorbel::toolkit {

// A drawn line, one pixel wide, in its foreground colour. It spans the
// rectangle between its two end points and lets clicks through to whatever
// lies beneath, so it can cross other controls.
class Line : public QWidget {
    Q_OBJECT
public:
    // Runs from the top-left to the bottom-right corner, or, when `rising`,
    // from the bottom-left to the top-right.
    explicit Line(QWidget* parent = nullptr, bool rising = false);

    // End points in the parent's coordinates.
    QPoint From() const;
    QPoint To() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool rising_;
};

}  // namespace sorbel::toolkit
