#pragma once

#include <QColor>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "color_file.h"
#include "settings_file.h"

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

// Where "color.ini" lives, with a trailing "/" (see AppFolderFor): beside the
// program run from its build or a folder of its own, in the user's
// configuration folder when installed or when its folder cannot be written.
QString AppFolder();

// The colour step of the main window's load: reads "color.ini" from `folder`
// into ColorTable and, when all fifteen slots were read, paints the window.
// Silent: any failure just ends the step.
void LoadColorTable(Form1& form1, const QString& folder = AppFolder());

// Paint the main window, or the colour window's swatches, from ColorTable,
// slot 1 first. A value the surface does not take ends the pass: false.
bool ApplyColorsToCalculator(Form1& form1);
bool ApplyColorsToSwatches(Form5& form5);

// Saves slot `changedSlot` of ColorTable in `folder` + "color.ini": the file
// as it is on disk now, with that one slot changed, so calculators open at the
// same time keep each other's choices; slots the file lacks come from
// ColorTable. The file is replaced whole or not at all, never through a
// symbolic link. Silent; false when nothing was saved.
bool SaveColorTable(int changedSlot, const QString& folder = AppFolder());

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
