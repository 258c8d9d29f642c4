// Replays every committed fuzz input (seeds and inputs that once found a
// fault) and a fixed set of pseudo-random key sequences, without any fuzzing
// engine, so the ordinary suite keeps what the fuzzers proved.
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "corpus.h"
#include "engine_fuzz_target.h"
#include "key_script.h"

namespace {

TEST(EngineFuzzReplay, EveryCommittedInputKeepsEveryPromise) {
    const std::size_t replayed = sorbel::ReplayCorpus("engine", sorbel::RunEngineInput);
    EXPECT_GT(replayed, 10u) << "the seed corpus has gone missing";
}

TEST(EngineFuzzReplay, PseudoRandomKeySequencesKeepEveryPromise) {
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int run = 0; run < 3000; ++run) {
        std::vector<std::uint8_t> keys(200);
        for (auto& k : keys) k = static_cast<std::uint8_t>(byte(random));
        const std::string broken = sorbel::RunEngineInput(keys.data(), keys.size());
        ASSERT_EQ(broken, "") << "run " << run;
    }
}

TEST(EngineFuzzReplay, EveryKeyHasExactlyOneToken) {
    const auto& tokens = sorbel::AllKeyTokens();
    EXPECT_EQ(tokens.size(), 41u);  // 17 digits, 5 operators, =, AC, C, +/-, √, ln, log, π, 8 memory keys, 3 modes
    for (const auto& t : tokens) EXPECT_TRUE(sorbel::IsKeyToken(t)) << t;
}

}  // namespace
