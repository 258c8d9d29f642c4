// Prints COUNT random key sequences, one per line, for sorbel-keys --each-line:
//   random_key_sequences COUNT SEED
// The same COUNT and SEED give the same lines here, wherever the output is
// then run. Digits come about as often as all other keys together, so that
// numbers grow long enough to reach exponents, the ends of the binary and
// hexadecimal ranges and X^Y's overflow.
#include <charconv>
#include <cstdint>
#include <iostream>
#include <random>
#include <string>
#include <string_view>

#include "engine/key_script.h"

namespace {

bool ReadNumber(std::string_view text, std::uint64_t& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t count = 0;
    std::uint64_t seed = 0;
    if (argc != 3 || !ReadNumber(argv[1], count) || !ReadNumber(argv[2], seed)) {
        std::cerr << "usage: random_key_sequences COUNT SEED\n";
        return 2;
    }
    const auto& tokens = sorbel::AllKeyTokens();
    // The key table lists the digit keys first: 0-9, "." and A-F.
    constexpr std::size_t kDigitKeys = 17;
    std::mt19937_64 random(seed);
    auto below = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::size_t length = 1 + below(60);
        std::string line;
        for (std::size_t k = 0; k < length; ++k) {
            const std::size_t key = below(2) == 0 ? below(kDigitKeys) : kDigitKeys + below(tokens.size() - kDigitKeys);
            if (!line.empty()) line += ' ';
            line += tokens[key];
        }
        std::cout << line << '\n';
    }
    return 0;
}
