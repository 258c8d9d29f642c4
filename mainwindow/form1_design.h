#pragma once

#include <span>

#include "toolkit/control_table.h"
#include "toolkit/menu_table.h"
#include "toolkit/units.h"

namespace sorbel {

// The design of the main window Form1, as data.
struct WindowDesign {
    std::string_view caption;
    toolkit::TwipsRect rect;  // screen position; width and height of the client area
    std::uint32_t back;
};

const WindowDesign& Form1Window();
std::span<const toolkit::ControlRow> Form1Controls();
std::span<const toolkit::MenuRow> Form1Menus();

}  // namespace sorbel
