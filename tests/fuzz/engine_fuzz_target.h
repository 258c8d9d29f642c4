#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sorbel {

// Runs fuzz input bytes as calculator keys and checks after every key what
// the calculator promises. The first byte is how many keys the key table had
// when the input was made (41 for the first corpora): rows are only ever
// added at the end, so the input's keys are the first that many rows, and an
// input keeps its meaning when keys are added. Every later byte, taken modulo
// that count + 2, is an index into those rows, or the count for the user
// deleting a tape character, or the count + 1 for the user emptying the tape.
// Returns "" when every promise held, otherwise what broke and after which key.
std::string RunEngineInput(const std::uint8_t* data, std::size_t size);

// What the input's bytes stand for: key tokens, or "(user deletes a tape
// character)" and "(user empties the tape)".
std::vector<std::string_view> EngineInputSteps(const std::uint8_t* data, std::size_t size);

inline constexpr std::string_view kDeleteTapeCharacter = "(user deletes a tape character)";
inline constexpr std::string_view kEmptyTape = "(user empties the tape)";

}  // namespace sorbel
