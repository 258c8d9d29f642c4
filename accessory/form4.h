#pragma once

#include "accessory/time_source.h"
#include "accessory/tool_window.h"

namespace sorbel {

// The calendar window: a month calendar showing and selecting today.
class Form4 : public ToolWindow {
    Q_OBJECT
public:
    Form4(QWidget* owner, const toolkit::Scale& scale, const TimeSource& clock);
};

}  // namespace sorbel
