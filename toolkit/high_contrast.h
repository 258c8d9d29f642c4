#pragma once

#include <QColor>
#include <QPalette>
#include <optional>

class QWidget;

// High contrast: while the system's high-contrast theme is on, every window
// and control of the program draws in the theme's few colours instead of the
// design's and those of "color.ini", which stay where they are and come back
// as soon as it is turned off. Whether it is on, and when that changes, the
// system tells differently (high_contrast_linux.cpp, high_contrast_windows.cpp);
// what it does to the windows is the same everywhere (high_contrast.cpp).
namespace sorbel::toolkit {

// The system colours of a high-contrast theme, in the pairs the theme makes
// read well together.
struct ContrastTheme {
    QColor window;         // grounds of windows, labels, frames and text boxes
    QColor windowText;     // their text, and every edge
    QColor buttonFace;
    QColor buttonText;
    QColor highlight;      // what is selected, and the key with the focus
    QColor highlightText;  // text on it
    QColor grayText;       // text that cannot be used
    bool operator==(const ContrastTheme&) const = default;
};

// The system's theme while its high contrast is on, else nothing.
// Windows: SystemParametersInfo(SPI_GETHIGHCONTRAST) says HCF_HIGHCONTRASTON,
// and GetSysColor gives the colours. Linux: nothing (Qt 6.8 cannot tell).
std::optional<ContrastTheme> SystemContrastTheme();

// From now on the windows follow the system's setting: shown as it is now,
// and again whenever the system says it changed (Windows: WM_SETTINGCHANGE
// for SPI_SETHIGHCONTRAST, and WM_SYSCOLORCHANGE). InitialiseToolkit calls it.
void FollowSystemContrast();

// The one switch of the program's high contrast: every window and control in
// `theme`'s colours, or with nothing in their own again. The system's setting
// arrives here (FollowSystemContrast); a test may call it directly.
void ShowHighContrast(const std::optional<ContrastTheme>& theme);

// The theme the windows are drawn in now, if any.
std::optional<ContrastTheme> ShownContrastTheme();

// The application's palette as the desktop gives it, whatever high contrast
// shows meanwhile: what the designs' standard colours are taken from.
QPalette DesktopPalette();

// Draws `control` in the colours the design and the user gave it (see
// SetBackColor, BuildControls), or in the theme's while high contrast shows
// and it does not keep its own. The toolkit calls it whenever either changes;
// a widget given no colours of its own is left alone.
void ShowColors(QWidget* control);

// `widget` and the controls in it keep their own colours in high contrast:
// they show colours the user chooses (a swatch), or a picture of a window as
// designed.
void KeepOwnColors(QWidget* widget);
// Whether `widget`, or a widget that holds it, keeps its own colours.
bool KeepsOwnColors(const QWidget* widget);

}  // namespace sorbel::toolkit
