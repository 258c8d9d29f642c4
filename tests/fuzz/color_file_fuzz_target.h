#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace sorbel {

// Reads fuzz input bytes as a colour file, whole and cut short, and checks
// what the reader promises: no more than fifteen slots, only the head of the
// file looked at, and a table that writes back to a file reading the same.
// Returns "" when every promise held, otherwise what broke.
std::string RunColorFileInput(const std::uint8_t* data, std::size_t size);

}  // namespace sorbel
