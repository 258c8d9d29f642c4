#include "colors/color_file.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/number_text.h"

namespace sorbel::colors {
namespace {

constexpr char kCR = '\r';
constexpr char kLF = '\n';

std::optional<std::int32_t> SlotValue(std::string_view line) {
    const double rounded = RoundHalfEven(LeadingNumber(line));
    // Written as a range test that a NaN fails as well.
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
          rounded <= std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}

}  // namespace

std::vector<std::int32_t> ReadColorFile(std::string_view head, bool wholeFile) {
    std::vector<std::int32_t> values;
    std::size_t pos = 0;
    while (values.size() < kSlotCount) {
        if (pos >= head.size()) break;  // past the end: a short file
        // A line ends at CR LF, at CR alone or at LF alone: files come from
        // this program (CR LF) as well as from Linux text editors (LF).
        const std::string_view rest = head.substr(pos);
        const std::string_view window = rest.substr(0, kMaxLineBytes + 1);
        const std::size_t end = window.find_first_of("\r\n");
        std::string_view line;
        if (end != std::string_view::npos) {
            line = rest.substr(0, end);
            pos += end + 1;
            if (rest[end] == kCR && pos < head.size() && head[pos] == kLF) ++pos;
        } else if (wholeFile && rest.size() <= kMaxLineBytes) {
            line = rest;  // the last line needs no line end
            pos = head.size();
        } else {
            break;  // too long to be a colour, or cut off where we stopped reading
        }
        const std::optional<std::int32_t> value = SlotValue(line);
        if (!value) break;
        values.push_back(*value);
    }
    return values;
}

std::string ColorFileText(const ColorValues& values) {
    std::string text;
    for (const std::int32_t value : values) {
        text += DecimalText(static_cast<double>(value));
        text += "\r\n";
    }
    return text;
}

bool SurfaceAccepts(std::int32_t value) {
    return (value >= 0 && value <= 0xFFFFFF) || value == kWindowTextColor;
}

}  // namespace sorbel::colors
