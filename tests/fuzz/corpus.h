#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace sorbel {

// Runs every committed input of one fuzz target (its seeds/ and found/
// folders under tests/fuzz/<target>) and checks that each keeps every promise
// (the run returns ""). Returns how many inputs were replayed.
std::size_t ReplayCorpus(std::string_view target,
                         const std::function<std::string(const std::uint8_t*, std::size_t)>& run);

}  // namespace sorbel
