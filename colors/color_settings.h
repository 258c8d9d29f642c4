#pragma once

#include <QColor>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "color_file.h"

class QWidget;

namespace sorbel {

class Form1;
class Form5;

// The fifteen display colours of the main window, slots 1-15, as 0x00BBGGRR.
// Global for the whole run: the colour window writes it, both windows read it.
class ColorSlots {
public:
    std::int32_t& operator()(int slot) { return values_.at(Index(slot)); }
    std::int32_t operator()(int slot) const { return values_.at(Index(slot)); }
    const colors::ColorValues& Values() const { return values_; }
    void SetValues(const colors::ColorValues& values) { values_ = values; }

private:
    static std::size_t Index(int slot) { return static_cast<std::size_t>(slot - 1); }
    colors::ColorValues values_ = colors::kDesignColors;
};

extern ColorSlots ColorTable;

// Where "color.ini" lives, with a trailing "/": the program's own folder when
// it can be written, else "sorbel/" in the user's configuration folder
// ($XDG_CONFIG_HOME, or ~/.config), so an installed program keeps its colours.
QString AppFolder();
// The same choice, from its inputs.
QString AppFolderFor(const QString& programFolder, bool programFolderWritable, const QString& xdgConfigHome,
                     const QString& home);

// The colour step of the main window's load: reads "color.ini" from `folder`
// into ColorTable and, when all fifteen slots were read, paints the window.
// Silent: any failure just ends the step.
void LoadColorTable(Form1& form1, const QString& folder = AppFolder());

// Paint the main window, or the colour window's swatches, from ColorTable,
// slot 1 first. A value the surface does not take ends the pass: false.
bool ApplyColorsToCalculator(Form1& form1);
bool ApplyColorsToSwatches(Form5& form5);

// Writes ColorTable to `folder` + "color.ini" all at once, or not at all.
// Silent; false when the file could not be replaced.
bool SaveColorTable(const QString& folder = AppFolder());

// Asks the user for a colour, starting from `start`; nothing when cancelled.
using ColorChooser = std::function<std::optional<QColor>(QWidget* parent, const QColor& start)>;
// The toolkit's colour dialog, modal over `parent`, with the custom colours shown.
std::optional<QColor> PlatformColorChooser(QWidget* parent, const QColor& start);

struct ColorSettingsOptions {
    QString folder = AppFolder();
    ColorChooser chooser = PlatformColorChooser;
};

// Connects Option > "表示色変更(&C)" of `form1` to the colour window, opened modally.
void InstallColorSettings(Form1& form1, ColorSettingsOptions options = {});

// 0x00BBGGRR and back; SurfaceAccepts() tells which values give a colour.
QColor ColorFromTable(std::int32_t value);
std::int32_t TableValueOf(const QColor& color);

}  // namespace sorbel
