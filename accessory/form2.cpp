/*
 * Describes the version window as constant tables, which the ToolWindow base turns into widgets
 * before the constructor body runs. The body adds what the tables do not hold: the picture, the
 * initial focus and the click handler. The version string is stored as a label's caption and read
 * back from there.
 */
#include "accessory/form2.h"

#include <QLabel>
#include <array>
#include <string_view>

#include "mainwindow/version.h"
#include "toolkit/picture.h"
#include "toolkit/program_icon.h"

namespace sorbel {
namespace {

using toolkit::ControlKind;
using toolkit::ControlRow;
using toolkit::kAutoSize;
using toolkit::kItalic;
using toolkit::kNoFlags;
using toolkit::kRegular;
using toolkit::kTabStop;
constexpr auto P = toolkit::Face::ProportionalGothic;
constexpr auto Std = toolkit::kStandardColor;

// These three names must match rows of kControls, since the widgets are looked up by name.
constexpr std::string_view kVersionLabel = "Label2";  // read by the title clock
constexpr std::string_view kIcon = "Image1";
constexpr std::string_view kOkButton = "Command1";

// A kAutoSize label's width and height are minimums: ToolWindow enlarges the label when its
// caption needs more room.
constexpr std::array kControls = std::to_array<ControlRow>({
    // name   index  kind  caption  container  left top width height  back  fore  font  flags  description
    {"Label1", kNoIndex, ControlKind::Label, "SORBEL電卓", "", {360, 120, 2052, 276}, 0x00FFFF00, 0x00FF0000, {P, 13.8, kRegular}, kAutoSize, ""},
    {"Label2", kNoIndex, ControlKind::Label, kVersionText, "", {720, 480, 1332, 276}, 0x00808000, 0x0000FF00, {P, 13.8, kItalic}, kAutoSize, ""},
    {"Label3", kNoIndex, ControlKind::Label, "Sorbel電卓 開発チーム", "", {360, 840, 2208, 204}, 0x00808000, 0x00FFFF00, {P, 10.2, kRegular}, kAutoSize, ""},
    {"Image1", kNoIndex, ControlKind::Picture, "Sorbel電卓のアイコン", "", {2640, 120, 744, 744}, Std, Std, {}, kNoFlags, ""},
    {"Command1", kNoIndex, ControlKind::PushButton, "OK", "", {1080, 1200, 1452, 372}, Std, Std, {P, 12, kRegular}, kTabStop, "バージョン情報を閉じる"},
});

constexpr ToolWindowDesign kDesign{"Form2", "Version", {1524, 2676, 3672, 1740}, 0x00404040, Std, kControls};

}  // namespace

std::span<const toolkit::ControlRow> Form2Controls() { return kControls; }

Form2::Form2(QWidget* owner, const toolkit::Scale& scale) : ToolWindow(owner, kDesign, scale) {
    Controls().Get<toolkit::Picture>(kIcon)->SetImage(toolkit::ProgramIconImage());
    // Enter presses only the focused button, so this lets it close the window straight away.
    Controls().Find(kOkButton)->setFocus();
    Controls().OnClick(kOkButton, [this](int) { close(); });
}

// Works while the window is hidden, because the label exists from construction on.
QString Form2::VersionText() const { return Controls().Get<QLabel>(kVersionLabel)->text(); }

}  // namespace sorbel
