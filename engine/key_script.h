#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/calculator.h"

namespace sorbel {

// The small language of key tokens used by the command-line runner and the
// tests: "1" "A" "." digits, "+" "－" "^" operators, "=", "AC", "CE", "+/-",
// "sqrt", "ln", "log", "pi", "M1C" .. "M2+", "dec" "bin" "hex"; each key's
// tokens are in its row of the key table.
bool IsKeyToken(std::string_view token);

// Runs the key a token names; false (and nothing done) for an unknown token.
bool ApplyKeyToken(Calculator& calculator, std::string_view token);

// Each key's own token, in the order of the key table, by which fuzz inputs
// name their keys.
const std::vector<std::string>& AllKeyTokens();

// Splits on white space: spaces, tabs, LF and CR, so that lines may end in
// LF or CR LF.
std::vector<std::string> SplitKeyTokens(std::string_view text);

}  // namespace sorbel
