// The colour file reader over a huge line laid out against memory that
// cannot be read. The guard pages are made with mmap, so this part of
// color_file_test is built on Linux only.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <string_view>
#include <vector>

#include "colors/color_file.h"

namespace {

using sorbel::colors::kMaxLineBytes;
using sorbel::colors::ReadColorFile;
using Values = std::vector<std::int32_t>;

// A line too long to be a colour is given up after its first kMaxLineBytes + 1
// bytes: a huge line is laid out so that the byte after those cannot be read
// at all, and reading it would crash the test.
TEST(ColorFile, OneHugeLineIsReadNoFurtherThanItsLongestLine) {
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t huge = 100'000'000;
    const std::size_t readable = kMaxLineBytes + 1;
    const std::size_t readablePages = (readable + page - 1) / page;
    const std::size_t reserved = readablePages * page + huge;
    void* area = mmap(nullptr, reserved, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(area, MAP_FAILED);
    char* base = static_cast<char*>(area);
    ASSERT_EQ(mprotect(base, readablePages * page, PROT_READ | PROT_WRITE), 0);
    char* line = base + readablePages * page - readable;
    std::memset(line, '5', readable);
    std::memcpy(line, "255", 3);

    EXPECT_EQ(ReadColorFile(std::string_view(line, huge), true), Values{});
    EXPECT_EQ(ReadColorFile(std::string_view(line, huge), false), Values{});
    munmap(area, reserved);
}

}  // namespace
