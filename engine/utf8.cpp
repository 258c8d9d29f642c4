/*
 * Counts and cuts UTF-8 by telling lead bytes from continuation bytes, without checking that the
 * text is well formed.
 */
#include "engine/utf8.h"

namespace sorbel {
namespace {
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }
}  // namespace

std::size_t CharCount(std::string_view text) {
    std::size_t n = 0;
    for (char c : text) {
        if (!IsContinuation(c)) ++n;
    }
    return n;
}

void DropLastChars(std::string& text, std::size_t count) {
    std::size_t end = text.size();
    for (; count > 0 && end > 0; --count) {
        // Steps back to the lead byte, so the three bytes of "＝" go together.
        do {
            --end;
        } while (end > 0 && IsContinuation(text[end]));
    }
    text.resize(end);
}

}  // namespace sorbel
