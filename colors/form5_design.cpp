/*
 * Describes the colour window as constant data: one record for the window itself and one table
 * with a row for each control. The constructor of Form5 takes position, size and background from
 * the record and passes the rows to BuildControls, which makes the widgets. Names and indexes are
 * the link to form5.cpp: a click is routed by the row's name, and its index, if it has one, is
 * added to the swatch's first slot, so renaming or renumbering a swatch row needs the same change
 * in kSwatches there.
 */
#include "colors/form5_design.h"

#include <array>

namespace sorbel {
namespace {

using toolkit::ControlKind;
using toolkit::ControlRow;
using toolkit::kBold;
using toolkit::kItalic;
using toolkit::kRegular;

// Only a short name for the label kind in the rows below; the struct Swatch in form5.cpp is a
// different thing, kept apart by the unnamed namespaces.
constexpr auto Swatch = ControlKind::Label;
constexpr auto Line = ControlKind::Line;
constexpr auto P = toolkit::Face::ProportionalGothic;
// Fills a colour column where a row names no colour of its own, such as the text colour of a
// swatch without a caption.
constexpr auto Std = toolkit::kStandardColor;
constexpr auto WindowText = toolkit::kWindowTextColor;
constexpr unsigned kBorder = toolkit::kBorder;
constexpr unsigned kNone = toolkit::kNoFlags;
constexpr toolkit::FontSpec kStdFont{};
constexpr std::uint32_t kBlack = 0x000000;
// Colours are 0x00BBGGRR, so 0x00FFFF is blue 00, green FF, red FF: yellow, where red-first order
// would give cyan.
constexpr std::uint32_t kYellow = 0x00FFFF;

// Left, top, width and height in twips, then the background. At 120 dpi a pixel is 12 twips, so
// the client area is 5088 / 12 = 424 by 3936 / 12 = 328 pixels. Controls have to end inside it:
// Command1 reaches 4320 + 732 = 5052 across and 3120 + 732 = 3852 down.
constexpr Form5Design kWindow{{1488, 2580, 5088, 3936}, 0x808000};

// The swatches' own colours are replaced from the colour table before the
// window shows; here they carry the main window's design colours. Their names
// for screen readers come from what a click on them colours.
// A line's rectangle is its start point and the way to its end point.
constexpr std::array kControls = std::to_array<ControlRow>({
    // name      index  kind  caption  container  rect  back  fore  font  flags  description
    {"Image1", kNoIndex, ControlKind::Picture, "計算機の画面", "", {0, 0, 4212, 3372}, Std, Std, kStdFont, kNone, "線でつながった色見本を押すと、その部分の色を選べます"},
    {"Command1", kNoIndex, ControlKind::PushButton, "OK", "", {4320, 3120, 732, 732}, 0x404040, Std, {P, 16.2, kBold}, toolkit::kTabStop, "閉じる"},

    {"Label1", 0, Swatch, "135", "", {4440, 480, 588, 372}, 0xC0C000, 0x0000FF, {P, 13.8, kBold | kItalic}, kBorder, ""},
    {"Label1", 1, Swatch, "", "", {4440, 840, 588, 324}, 0xC0C000, Std, {P, 13.8, kBold | kItalic}, kBorder, ""},
    {"Label2", 0, Swatch, "135", "", {4440, 1320, 492, 240}, 0xC0C000, 0xFF0000, {P, 10.8, kBold | kItalic}, kBorder, ""},
    {"Label2", 1, Swatch, "", "", {4440, 1560, 492, 264}, 0xC0C000, Std, {P, 10.8, kBold | kItalic}, kBorder, ""},
    {"Label8", kNoIndex, Swatch, "", "", {4440, 2040, 372, 372}, 0x808000, Std, kStdFont, kBorder, ""},
    {"Label6", kNoIndex, Swatch, "", "", {4440, 2520, 372, 372}, 0x800000, Std, kStdFont, kBorder, ""},
    {"Label3", 0, Swatch, "＝", "", {120, 3480, 372, 372}, 0xFFFF80, 0x0000FF, {P, 18, kBold}, kBorder, ""},
    {"Label3", 1, Swatch, "", "", {480, 3480, 372, 372}, 0xFFFF80, Std, {P, 18, kBold}, kBorder, ""},
    {"Label7", kNoIndex, Swatch, "", "", {960, 3480, 372, 372}, 0x008000, Std, kStdFont, kBorder, ""},
    {"Label4", 0, Swatch, "M2", "", {1440, 3480, 372, 252}, 0x808000, 0xFFFF00, {P, 12, kRegular}, kBorder, ""},
    {"Label4", 1, Swatch, "", "", {1800, 3480, 372, 252}, 0x808000, Std, {P, 12, kRegular}, kBorder, ""},
    {"Label5", 0, Swatch, "270", "", {2280, 3480, 492, 252}, 0x008080, 0x00FFFF, {P, 12, kBold}, kBorder, ""},
    {"Label5", 1, Swatch, "", "", {2760, 3480, 372, 252}, 0x008080, Std, {P, 12, kBold}, kBorder, ""},
    {"Label9", 0, Swatch, " 2", "", {3240, 3480, 372, 252}, 0xC0C000, 0xFFFFFF, {P, 10.8, kBold}, kBorder, ""},
    {"Label9", 1, Swatch, "", "", {3600, 3480, 372, 252}, 0xC0C000, Std, {P, 10.8, kBold}, kBorder, ""},

    // Lines, after the picture so they lie over it.  from       to - from
    {"Line1", kNoIndex, Line, "", "", {2880, 600, 1560, 0}, Std, kBlack, kStdFont, kNone, ""},
    {"Line2", kNoIndex, Line, "", "", {3360, 960, 1080, 0}, Std, kBlack, kStdFont, kNone, ""},
    {"Line3", kNoIndex, Line, "", "", {2760, 1370, 1680, 0}, Std, kBlack, kStdFont, kNone, ""},
    {"Line4", kNoIndex, Line, "", "", {3600, 1440, 840, 240}, Std, kBlack, kStdFont, kNone, ""},
    {"Line5", kNoIndex, Line, "", "", {2110, 1920, 2330, 360}, Std, kYellow, kStdFont, kNone, ""},
    {"Line11", kNoIndex, Line, "", "", {4080, 2676, 360, 0}, Std, kYellow, kStdFont, kNone, ""},
    {"Line8", kNoIndex, Line, "", "", {360, 2075, 0, 1405}, Std, kBlack, kStdFont, kNone, ""},
    {"Line9", kNoIndex, Line, "", "", {480, 2195, 240, 1285}, Std, kBlack, kStdFont, kNone, ""},
    {"Line10", kNoIndex, Line, "", "", {1200, 3000, 0, 480}, Std, kBlack, kStdFont, kNone, ""},
    {"Line12", kNoIndex, Line, "", "", {840, 2280, 840, 1200}, Std, kBlack, kStdFont, kNone, ""},
    {"Line13", kNoIndex, Line, "", "", {876, 2196, 1044, 1284}, Std, kBlack, kStdFont, kNone, ""},
    {"Line7", kNoIndex, Line, "", "", {1200, 2280, 1320, 1200}, Std, kBlack, kStdFont, kNone, ""},
    {"Line6", kNoIndex, Line, "", "", {1440, 2280, 1440, 1200}, Std, kBlack, kStdFont, kNone, ""},
    {"Line14", kNoIndex, Line, "", "", {1830, 2500, 1530, 980}, Std, WindowText, kStdFont, kNone, ""},
    {"Line15", kNoIndex, Line, "", "", {2040, 2520, 1680, 960}, Std, WindowText, kStdFont, kNone, ""},
});

}  // namespace

// The constant has static storage, so the reference stays valid for the whole run.
const Form5Design& Form5Window() { return kWindow; }
// A view of the static table, not a copy. Row order is part of the data, since the lines must
// follow the picture.
std::span<const toolkit::ControlRow> Form5Controls() { return kControls; }

}  // namespace sorbel
