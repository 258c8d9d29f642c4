#pragma once

#include <span>

#include <QString>

#include "accessory/tool_window.h"

namespace sorbel {

// The window's controls as designed.
std::span<const toolkit::ControlRow> Form2Controls();

// The version window: product name, version text, credit line and icon.
class Form2 : public ToolWindow {
    Q_OBJECT
public:
    Form2(QWidget* owner, const toolkit::Scale& scale);

    // The caption of Label2, which the main window's title also shows.
    QString VersionText() const;
};

}  // namespace sorbel
