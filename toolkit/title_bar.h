#pragma once

#include <QWidget>

class QToolButton;

namespace sorbel::toolkit {

// A title bar drawn by the program inside its own window, for display systems
// where Qt would otherwise draw its own client-side decoration: the
// window's icon and title, then minimise (where asked for) and close; no
// maximise. Dragging it moves the window. It repaints its title, and only
// that, whenever the window's title changes, so a clock in the title ticks
// on screen too.
class TitleBar : public QWidget {
    Q_OBJECT
public:
    enum class Buttons { MinimiseAndClose, CloseOnly };
    explicit TitleBar(QWidget* window, Buttons buttons = Buttons::MinimiseAndClose);

    // The height it takes at the top of the window.
    int Height() const;
    // Where the title is painted, in the bar's coordinates.
    QRect TitleRect() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceButtons();
    QToolButton* AddButton(const char* name, const QString& accessibleName, int standardIcon);

    QWidget* window_;
    QToolButton* minimise_ = nullptr;  // none on a close-only bar
    QToolButton* close_;
    QString paintedTitle_;
};

}  // namespace sorbel::toolkit
