#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The colour file "color.ini" as bytes, without any window or file system:
// reading it tolerantly, writing it exactly, and which colour values a
// surface of a window takes. Kept free of Qt so it can be fuzzed alone.
namespace sorbel::colors {

inline constexpr int kSlotCount = 15;

// Colours as 0x00BBGGRR (red in the low byte), one per slot, slot 1 first.
using ColorValues = std::array<std::int32_t, kSlotCount>;

// The main window's design colours, slot by slot. The table starts from them,
// so a missing or short file never turns the untouched surfaces black.
inline constexpr ColorValues kDesignColors{
    0x0000FF, 0xC0C000, 0xFF0000, 0xC0C000, 0x0000FF, 0xFFFF80, 0xFFFF00, 0x808000,
    0x00FFFF, 0x008080, 0x800000, 0x008000, 0x808000, 0xFFFFFF, 0xC0C000};

// The window-text system colour 0x80000008, as a signed 32-bit value.
inline constexpr std::int32_t kWindowTextColor = -2147483640;

// A real line holds a dozen bytes; anything longer than this is damage, and
// reading stops there rather than wading through it.
inline constexpr std::size_t kMaxLineBytes = 4096;
// All a reader ever looks at: fifteen lines of the longest length, each with CR LF.
inline constexpr std::size_t kMaxFileBytes = kSlotCount * (kMaxLineBytes + 2);

// The slots read from the start of the file, slot 1 first, up to the first
// failure: a missing line, a line longer than kMaxLineBytes, or a value that
// does not fit a signed 32-bit integer after rounding halves to even.
// `head` is the start of the file; `wholeFile` says whether it is all of it
// (when not, the last line of `head` may continue beyond it).
std::vector<std::int32_t> ReadColorFile(std::string_view head, bool wholeFile);

// The file's exact bytes: each value as DecimalText writes it (" 255",
// "-2147483640"), CR LF after every one of the fifteen lines.
std::string ColorFileText(const ColorValues& values);

// Whether a surface takes the value as a colour: 0x000000-0xFFFFFF or the
// window-text system colour. Only a hand-edited file brings in anything else.
bool SurfaceAccepts(std::int32_t value);

}  // namespace sorbel::colors
