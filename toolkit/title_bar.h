#pragma once

#include <QColor>
#include <QWidget>

class QToolButton;

namespace sorbel::toolkit {

// What a title bar draws with over a window of `window` palette: the window's
// own back colour for its ground, and the window's text colour for its title
// and its buttons' glyphs wherever that reads well on it (kTextContrast), else
// black or white. A window's back colour may be designed while its text
// colour is the desktop's, and the title must read in every window under
// every scheme.
struct TitleBarColors {
    QColor ground;
    QColor title;          // while the window is active
    QColor inactiveTitle;  // while it is not
    QColor glyph;          // the buttons' symbols
};
TitleBarColors TitleBarColorsFor(const QPalette& window);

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
    // The window's title as painted: squeezed in the middle where it is too
    // long, so that both the name and the end of it, where the clock is,
    // stay readable.
    QString ShownTitle() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceButtons();
    void ShowColors();
    void SetGlyph(QToolButton* button, int standardIcon) const;
    QToolButton* AddButton(const char* name, const QString& accessibleName, int standardIcon);
    void ShowMaximiseOrRestore();

    QWidget* window_;
    // Those not asked for are null.
    QToolButton* minimise_ = nullptr;
    QToolButton* maximise_ = nullptr;
    QToolButton* close_ = nullptr;
    QString paintedTitle_;
    TitleBarColors colors_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TitleBar::Buttons)

}  // namespace sorbel::toolkit
