#include "tests/fuzz/color_file_fuzz_target.h"

#include <string_view>
#include <vector>

#include "colors/color_file.h"

namespace sorbel {

std::string RunColorFileInput(const std::uint8_t* data, std::size_t size) {
    using namespace colors;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::int32_t> whole = ReadColorFile(bytes, true);
    if (whole.size() > kSlotCount) return "more than fifteen slots";

    // A reader given only the head the program reads must agree with one
    // given the whole file, and a file cut anywhere may lose only its end.
    const std::string_view head = bytes.substr(0, kMaxFileBytes + 1);
    if (ReadColorFile(head, head.size() == bytes.size()) != whole) return "the head alone reads differently";
    const std::vector<std::int32_t> cut = ReadColorFile(bytes.substr(0, size / 2), false);
    if (cut.size() > whole.size() || !std::equal(cut.begin(), cut.end(), whole.begin()))
        return "a file cut short reads other values";

    // Whatever was read, saved and read again, gives the same table.
    ColorValues table = kDesignColors;
    std::copy(whole.begin(), whole.end(), table.begin());
    const std::string saved = ColorFileText(table);
    if (saved.size() > kSlotCount * 13) return "a saved line is longer than a value";
    const std::vector<std::int32_t> reread = ReadColorFile(saved, true);
    if (reread.size() != kSlotCount || !std::equal(reread.begin(), reread.end(), table.begin()))
        return "the saved file reads back differently";
    for (const char c : saved) {
        if (static_cast<unsigned char>(c) > 0x7F) return "the saved file is not ASCII";
    }
    return "";
}

}  // namespace sorbel
