// Replays every committed colour-file input, and files made of the bytes the
// reader cares about, without any fuzzing engine.
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "tests/fuzz/color_file_fuzz_target.h"
#include "tests/fuzz/corpus.h"

namespace {

TEST(ColorFileFuzzReplay, EveryCommittedInputKeepsEveryPromise) {
    const std::size_t replayed = sorbel::ReplayCorpus("colors", sorbel::RunColorFileInput);
    EXPECT_GT(replayed, 10u) << "the seed corpus has gone missing";
}

TEST(ColorFileFuzzReplay, PseudoRandomFilesOfLineBytesKeepEveryPromise) {
    // Mostly digits, signs, points, exponents and line ends, so lines parse.
    const std::string alphabet("0123456789 -+.eEdD&HhOo\r\n\r\n\t\0xF", 31);
    std::mt19937 random(20261216);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<std::size_t> length(0, 300);
    for (int run = 0; run < 5000; ++run) {
        std::vector<std::uint8_t> bytes(length(random));
        for (auto& b : bytes) b = static_cast<std::uint8_t>(alphabet[pick(random)]);
        ASSERT_EQ(sorbel::RunColorFileInput(bytes.data(), bytes.size()), "") << "run " << run;
    }
}

}  // namespace
