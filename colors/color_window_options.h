#pragma once

#include <QColor>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace sorbel {

// Where "color.ini" lives, with a trailing "/" (see AppFolderFor): beside the
// program run from its build or a folder of its own, in the user's
// configuration folder when installed or when its folder cannot be written.
QString AppFolder();

// Asks the user for a colour, starting from `start`; nothing when cancelled.
using ColorChooser = std::function<std::optional<QColor>(QWidget* parent, const QColor& start)>;
// The toolkit's colour dialog, modal over `parent`, with the custom colours shown.
std::optional<QColor> PlatformColorChooser(QWidget* parent, const QColor& start);

// What the colour window works with besides the table: where it saves, and
// how it asks for a colour.
struct ColorSettingsOptions {
    QString folder = AppFolder();
    ColorChooser chooser = PlatformColorChooser;
};

}  // namespace sorbel
