#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sorbel {

// Number of characters (code points) in UTF-8 text.
std::size_t CharCount(std::string_view text);

// Removes up to `count` characters from the end of UTF-8 text.
void DropLastChars(std::string& text, std::size_t count);

}  // namespace sorbel
