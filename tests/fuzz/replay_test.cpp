// Replays every committed fuzz input (seeds and inputs that once found a
// fault) and a fixed set of pseudo-random key sequences, without any fuzzing
// engine, so the ordinary suite keeps what the fuzzers proved.
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/key_script.h"
#include "tests/fuzz/corpus.h"
#include "tests/fuzz/engine_fuzz_target.h"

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

// The committed inputs are indexes into the key list: they mean what they
// meant only while its order stays as it was when they were made.
TEST(EngineFuzzReplay, TheKeyOrderOfFuzzInputsNeverChanges) {
    const std::vector<std::string> order = {
        "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "A", "B", "C", "D", "E", "F",
        "+", "-", "*", "/", "^", "=", "AC", "CE", "+/-", "sqrt", "ln", "log", "pi",
        "M1C", "M1R", "M1S", "M1+", "M2C", "M2R", "M2S", "M2+", "dec", "bin", "hex"};
    EXPECT_EQ(sorbel::AllKeyTokens(), order);
    for (const auto& t : sorbel::AllKeyTokens()) EXPECT_TRUE(sorbel::IsKeyToken(t)) << t;
}

// An input names the number of keys it was made with, so keys added to the
// table later never change what a committed input presses.
TEST(EngineFuzzReplay, AnInputMeansTheKeysItWasMadeWith) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::vector<std::string_view> steps;
    };
    const std::string_view del = sorbel::kDeleteTapeCharacter, empty = sorbel::kEmptyTape;
    const Case cases[] = {
        {"the committed sum seed", {41, 1, 2, 17, 4, 5, 22}, {"1", "2", "+", "4", "5", "="}},
        {"tape edits follow the keys", {41, 1, 41, 42, 43}, {"1", del, empty, "0"}},
        {"an input of fewer keys", {3, 2, 3, 4, 5}, {"2", del, empty, "0"}},
        {"more keys than there are", {255, 0, 40}, {"0", "hex"}},
        {"only the count", {41}, {}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sorbel::EngineInputSteps(c.bytes.data(), c.bytes.size()), c.steps) << c.name;
    }
}

}  // namespace
