/*
 * Feeds the regular, non-hidden files of a target's seeds and found folders to a promise check as
 * raw bytes, and counts them so the caller can tell an empty corpus from a passing one.
 */
#include "tests/fuzz/corpus.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

namespace sorbel {

std::size_t ReplayCorpus(std::string_view target,
                         const std::function<std::string(const std::uint8_t*, std::size_t)>& run) {
    std::size_t replayed = 0;
    for (const char* folder : {"seeds", "found"}) {
        const std::filesystem::path dir = std::filesystem::path(SORBEL_FUZZ_DIR) / target / folder;
        // A missing folder makes this iterator throw, so both folders must exist even when empty.
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            if (!entry.is_regular_file() || entry.path().filename().string().starts_with(".")) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                                  std::istreambuf_iterator<char>()};
            EXPECT_EQ(run(bytes.data(), bytes.size()), "") << entry.path();
            ++replayed;
        }
    }
    return replayed;
}

}  // namespace sorbel
