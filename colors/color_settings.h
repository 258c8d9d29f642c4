#pragma once

#include <QColor>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "colors/color_file.h"
#include "colors/color_table.h"
#include "colors/color_window_options.h"
#include "colors/settings_file.h"

class QWidget;

namespace sorbel {

class Form1;
class Form5;

// The colour step of the main window's load: reads "color.ini" from `folder`
// into `table` and, when all fifteen slots were read, paints the window.
// Silent: any failure just ends the step.
void LoadColorTable(Form1& form1, ColorTable& table, const QString& folder = AppFolder());

// Paint the main window, or the colour window's swatches, from `table`,
// slot 1 first. A value the surface does not take ends the pass: false.
bool ApplyColorsToCalculator(Form1& form1, const ColorTable& table);
bool ApplyColorsToSwatches(Form5& form5, const ColorTable& table);

// Saves slot `changedSlot` of `table` in `folder` + "color.ini": the file as
// it is on disk now, with that one slot changed, so calculators open at the
// same time keep each other's choices; slots the file lacks come from
// `table`. The file is replaced whole or not at all, never through a
// symbolic link. Silent; false when nothing was saved.
bool SaveColorTable(const ColorTable& table, int changedSlot, const QString& folder = AppFolder());

// Connects Option > "表示色変更(&C)" of `form1` to the colour window, opened
// modally over the table, which must outlive `form1`.
void InstallColorSettings(Form1& form1, ColorTable& table, ColorSettingsOptions options = {});

// 0x00BBGGRR and back; SurfaceAccepts() tells which values give a colour.
QColor ColorFromTable(std::int32_t value);
std::int32_t TableValueOf(const QColor& color);

}  // namespace sorbel
