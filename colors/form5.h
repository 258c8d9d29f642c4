#pragma once

#include <QDialog>

#include "colors/color_table.h"
#include "colors/color_window_options.h"
#include "toolkit/control_table.h"
#include "toolkit/units.h"

namespace sorbel {

class Form1;

// "Color変換": a picture of the main window with fifteen swatches joined to
// the parts they colour by lines. A click on a swatch asks for a colour and,
// unless the user cancels, stores, shows and saves it at once.
class Form5 : public QDialog {
    Q_OBJECT
public:
    // `table` is the program's colour table, which the window writes.
    Form5(Form1& form1, ColorTable& table, ColorSettingsOptions options);

    const toolkit::ControlSet& Controls() const { return controls_; }

    // Asks for the colour of slot `colorNo`, starting from `dest2`'s foreground
    // (foreOrBack 0) or background (1) colour, or from the main window's
    // background (any other value; `dest2` is not read then).
    void ColorChange(QWidget* dest2, int foreOrBack, int colorNo);

protected:
    // The window has no cancel button, so Esc does not close it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void RouteSwatches();
    void NameSwatches();

    Form1& form1_;
    ColorTable& table_;
    ColorSettingsOptions options_;
    toolkit::Scale scale_;
    toolkit::ControlSet controls_;
};

}  // namespace sorbel
