#pragma once

#include <span>

#include "accessory/time_source.h"
#include "accessory/tool_window.h"

namespace sorbel {

// The window's controls as designed.
std::span<const toolkit::ControlRow> Form4Controls();

// The calendar window: a month calendar showing and selecting today.
class Form4 : public ToolWindow {
    Q_OBJECT
public:
    Form4(QWidget* owner, const toolkit::Scale& scale, const TimeSource& clock);
};

}  // namespace sorbel
