#pragma once

#include <QWidget>

class QToolButton;

namespace sorbel::toolkit {

// A title bar drawn by the program inside its own window, for display systems
// where Qt would otherwise draw its own client-side decoration: the
// window's icon and title, then the buttons asked for: minimise, maximise
// (restore while the window is maximised) and close. Dragging it moves the
// window. It repaints its title, and only that, whenever the window's title
// changes, so a clock in the title ticks on screen too.
class TitleBar : public QWidget {
    Q_OBJECT
public:
    enum Button { Minimise = 0x1, Maximise = 0x2, Close = 0x4 };
    Q_DECLARE_FLAGS(Buttons, Button)
    explicit TitleBar(QWidget* window, Buttons buttons = Buttons(Minimise) | Close);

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
    void ShowMaximiseOrRestore();

    QWidget* window_;
    // Those not asked for are null.
    QToolButton* minimise_ = nullptr;
    QToolButton* maximise_ = nullptr;
    QToolButton* close_ = nullptr;
    QString paintedTitle_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TitleBar::Buttons)

}  // namespace sorbel::toolkit
