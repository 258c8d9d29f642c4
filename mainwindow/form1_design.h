#pragma once

#include <span>
#include <string_view>

#include "toolkit/control_table.h"
#include "toolkit/menu_table.h"
#include "toolkit/units.h"

namespace sorbel {

// The controls the window's own code acts on, by their design names.
namespace form1 {
inline constexpr std::string_view kValueDisplay = "Label1";
inline constexpr std::string_view kKeyDisplay = "Label2";
inline constexpr std::string_view kMemoryCaptions = "Label3";  // M1 and M2
inline constexpr std::string_view kCounter = "Label4";
inline constexpr std::string_view kTape = "Text1";
inline constexpr std::string_view kMemoryDisplays = "Text2";  // M1 and M2
inline constexpr std::string_view kEqualsKey = "Command2";
inline constexpr std::string_view kDecimalButton = "Option1";
inline constexpr std::string_view kBinaryButton = "Option2";
inline constexpr std::string_view kHexButton = "Option3";
}  // namespace form1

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
