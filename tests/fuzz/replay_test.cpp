// Replays every committed fuzz input (seeds and inputs that once found a
// fault) and a fixed set of pseudo-random key sequences, without any fuzzing
// engine, so the ordinary suite keeps what the fuzzers proved.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "engine_fuzz_target.h"
#include "key_script.h"

namespace {

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(EngineFuzzReplay, EveryCommittedInputKeepsEveryPromise) {
    std::size_t replayed = 0;
    for (const char* folder : {"engine/seeds", "engine/found"}) {
        const std::filesystem::path dir = std::filesystem::path(SORBEL_FUZZ_DIR) / folder;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            if (!entry.is_regular_file() || entry.path().filename().string().starts_with(".")) continue;
            const auto bytes = ReadBytes(entry.path());
            EXPECT_EQ(sorbel::RunEngineInput(bytes.data(), bytes.size()), "") << entry.path();
            ++replayed;
        }
    }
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
