#pragma once

#include <cstddef>
#include <cstdint>

#include "colors/color_file.h"

namespace sorbel {

// The fifteen display colours of the main window, slots 1-15, as 0x00BBGGRR.
// The program owns one for its whole run and hands it to the windows that
// read it and to the colour window that writes it.
class ColorTable {
public:
    std::int32_t& operator()(int slot) { return values_.at(Index(slot)); }
    std::int32_t operator()(int slot) const { return values_.at(Index(slot)); }
    const colors::ColorValues& Values() const { return values_; }
    void SetValues(const colors::ColorValues& values) { values_ = values; }

private:
    static std::size_t Index(int slot) { return static_cast<std::size_t>(slot - 1); }
    colors::ColorValues values_ = colors::kDesignColors;
};

}  // namespace sorbel
