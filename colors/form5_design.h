#pragma once

#include <span>

#include "toolkit/control_table.h"
#include "toolkit/units.h"

namespace sorbel {

// The colour window Form5 as data.
struct Form5Design {
    toolkit::TwipsRect rect;  // screen position; width and height of the client area
    std::uint32_t back;
};

const Form5Design& Form5Window();
std::span<const toolkit::ControlRow> Form5Controls();

// Image1's rectangle, which the picture of the main window is stretched over.
inline constexpr toolkit::TwipsRect kPictureRect{0, 0, 4212, 3372};

}  // namespace sorbel
