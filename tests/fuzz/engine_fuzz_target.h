#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace sorbel {

// Runs fuzz input bytes as calculator keys (one byte a key, an index into
// AllKeyTokens(); two more values stand for the user editing the tape) and
// checks after every key what the calculator promises. Returns "" when every
// promise held, otherwise what broke and after which key.
std::string RunEngineInput(const std::uint8_t* data, std::size_t size);

}  // namespace sorbel
