#include "accessory/form4.h"

#include <array>
#include <string_view>

#include "toolkit/month_calendar.h"

namespace sorbel {
namespace {

using toolkit::ControlKind;
using toolkit::ControlRow;
using toolkit::Face;
using toolkit::kRegular;
using toolkit::kTabStop;
constexpr auto Std = toolkit::kStandardColor;

constexpr std::string_view kCalendar = "Calendar1";
constexpr std::string_view kOkButton = "Command1";

// The calendar keeps its own font and colours.
constexpr std::array kControls = std::to_array<ControlRow>({
    // name     index  kind  caption  container  left top width height  back fore font  flags  description
    {"Calendar1", kNoIndex, ControlKind::MonthCalendar, "", "", {120, 120, 3012, 2052}, Std, Std, {}, kTabStop, "今日の日付"},
    {"Command1", kNoIndex, ControlKind::PushButton, "OK", "", {1200, 2280, 1092, 372}, Std, Std, {Face::ProportionalGothic, 12, kRegular}, kTabStop, "カレンダーを閉じる"},
});

constexpr ToolWindowDesign kDesign{"Form4", "Calendar", {2232, 2796, 3276, 2784}, 0x00000000, 0x00808080, kControls};

}  // namespace

std::span<const toolkit::ControlRow> Form4Controls() { return kControls; }

Form4::Form4(QWidget* owner, const toolkit::Scale& scale, const TimeSource& clock)
    : ToolWindow(owner, kDesign, scale) {
    auto* calendar = Controls().Get<toolkit::MonthCalendar>(kCalendar);
    // The load step. The date is read once, so that a load that straddles
    // midnight cannot mix the day of one date with the month of the next.
    const QDate today = clock().date();
    calendar->SetDay(today.day());
    calendar->SetMonth(today.month());
    calendar->SetYear(today.year());
    calendar->setFocus();

    Controls().OnClick(kOkButton, [this](int) { close(); });
}

}  // namespace sorbel
