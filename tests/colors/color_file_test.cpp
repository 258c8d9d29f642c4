// The colour file as bytes: what each kind of line reads as, where reading
// stops, and the exact bytes written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "colors/color_file.h"

namespace {

using sorbel::colors::ColorFileText;
using sorbel::colors::kDesignColors;
using sorbel::colors::kMaxLineBytes;
using sorbel::colors::kWindowTextColor;
using sorbel::colors::ReadColorFile;
using sorbel::colors::SurfaceAccepts;
using Values = std::vector<std::int32_t>;

// Drives the colour file in both directions through strings in memory: ReadColorFile gets bytes
// and its list of values is compared, ColorFileText gets fifteen values and its bytes are
// compared. The reading cases share one table and one loop, and many of them are built by Lines,
// which puts a space before each number and the chosen line end after it, the last one included.
// The table passes true for the reader's second argument, meaning the bytes are the whole file;
// false has a test of its own. The last test checks which of the values a surface takes.
std::string Lines(const Values& values, const std::string& end = "\r\n") {
    std::string text;
    for (const auto v : values) text += " " + std::to_string(v) + end;
    return text;
}

const Values kFifteen{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// The file is a std::string because one case holds NUL bytes, where a plain character pointer
// would seem to end. A load that stops early shows as a shorter expected list, not as an error.
struct Case {
    const char* name;
    std::string file;
    Values expected;
};

TEST(ColorFile, ReadsEachKindOfFile) {
    const std::string example = ColorFileText(kDesignColors);
    // Unreadable text and a number out of range differ: "abc" or an empty line counts as 0 and
    // reading goes on, while 3000000000 ends the load, so the 4 after it is lost and {1, 2} stays.
    // Rounding comes before the range check: 2147483647.5 goes to the even 2147483648, one too
    // many. In the length cases kMaxLineBytes - 1 spaces and a 7 just fit, as the line end is not
    // counted; one more space stops the load.
    const std::vector<Case> cases{
        {"the example file", example, Values(kDesignColors.begin(), kDesignColors.end())},
        {"empty", "", {}},
        {"ten lines", Lines({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"no line end after the last", Lines(kFifteen).substr(0, Lines(kFifteen).size() - 2), kFifteen},
        {"CR alone ends a line", Lines(kFifteen, "\r"), kFifteen},
        {"twenty lines: the first fifteen", Lines(kFifteen) + Lines({16, 17, 18, 19, 20}), kFifteen},
        {"spaces, words, empty lines", "255\r\n255 red\r\n\r\nabc\r\n 1 2 3\r\n\t+7\r\n", {255, 255, 0, 0, 123, 7}},
        {"halves to even", "1.5\r\n2.5\r\n-1.5\r\n0.5\r\n2.5000001\r\n", {2, 2, -2, 0, 3}},
        {"&H and &O", "&HFF\r\n&hff00\r\n&O777\r\n&H\r\n", {255, 65280, 511, 0}},
        {"&HFFFFFFFF is too large", " 1\r\n&HFFFFFFFF\r\n 3\r\n", {1}},
        {"exponents", "1e3\r\n2.5E2\r\n1D2\r\n1e-400\r\n", {1000, 250, 100, 0}},
        {"1e400 is too large", " 1\r\n1e400\r\n 3\r\n", {1}},
        {"3000000000 stops the load", " 1\r\n 2\r\n3000000000\r\n 4\r\n", {1, 2}},
        {"the signed 32-bit range", "2147483647\r\n-2147483648\r\n-2147483640\r\n2147483648\r\n",
         {2147483647, -2147483647 - 1, kWindowTextColor}},
        {"2147483647.5 rounds out of range", "2147483646.5\r\n2147483647.5\r\n", {2147483646}},
        {"NUL bytes end the number", std::string("\0" "255\r\n2\0" "55\r\n", 12), {0, 2}},
        {"LF alone ends a line", " 1\n 2\r\n", {1, 2}},
        {"LF line ends, as a text editor saves them", Lines(kFifteen, "\n"), kFifteen},
        {"CR CR LF: an empty line between", "1\r\r\n2\r\n", {1, 0, 2}},
        {"LF CR: an empty line between", "1\n\r3\r\n", {1, 0, 3}},
        {"LF LF: an empty line between", "1\n\n3\n", {1, 0, 3}},
        {"a line of the longest length", std::string(kMaxLineBytes - 1, ' ') + "7\r\n 8", {7, 8}},
        {"a line of the longest length ending in LF", std::string(kMaxLineBytes - 1, ' ') + "7\n 8", {7, 8}},
        {"a last line of the longest length without its end", " 1\r\n" + std::string(kMaxLineBytes - 1, ' ') + "7",
         {1, 7}},
        {"a longer line ending in LF stops the load", " 1\n" + std::string(kMaxLineBytes, ' ') + "7\n 8", {1}},
        {"a longer line stops the load", " 1\r\n" + std::string(kMaxLineBytes, ' ') + "7\r\n 8", {1}},
        {"a longer last line too", " 1\r\n" + std::string(kMaxLineBytes + 1, '7'), {1}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadColorFile(c.file, true), c.expected) << c.name;
}

TEST(ColorFile, AHeadThatIsNotTheWholeFileNeedsItsLineEnds) {
    EXPECT_EQ(ReadColorFile(" 1\r\n 2", true), (Values{1, 2}));
    // Without its line end the 2 could be the start of a longer number, such as 25, so it is left
    // out when more bytes may follow.
    EXPECT_EQ(ReadColorFile(" 1\r\n 2", false), (Values{1}));
    EXPECT_EQ(ReadColorFile(Lines(kFifteen), false), kFifteen);
}

TEST(ColorFile, WritesFifteenDecimalLinesWithCrLf) {
    const std::string expected =
        " 255\r\n 12632064\r\n 16711680\r\n 12632064\r\n 255\r\n 16777088\r\n 16776960\r\n 8421376\r\n"
        " 65535\r\n 32896\r\n 8388608\r\n 32768\r\n 8421376\r\n 16777215\r\n 12632064\r\n";
    EXPECT_EQ(ColorFileText(kDesignColors), expected);

    sorbel::colors::ColorValues extremes{};
    extremes[0] = kWindowTextColor;
    // Written as a subtraction because 2147483648 does not fit an int, and negating it would give
    // a wider type that braces and int32 fields should not have to narrow.
    extremes[1] = -2147483647 - 1;
    extremes[2] = 2147483647;
    extremes[3] = -1;
    // A minus sign takes the place of the leading space, so -1 is written without one.
    std::string expectedExtremes = "-2147483640\r\n-2147483648\r\n 2147483647\r\n-1\r\n";
    // Slots count from 1 here: the first four are set above, and the other eleven keep the 0 from
    // the empty braces.
    for (int slot = 5; slot <= 15; ++slot) expectedExtremes += " 0\r\n";
    EXPECT_EQ(ColorFileText(extremes), expectedExtremes);
}

TEST(ColorFile, SurfacesTakeColoursAndTheWindowTextColourOnly) {
    for (const std::int32_t v : {0, 1, 255, 0xFFFFFF, kWindowTextColor}) EXPECT_TRUE(SurfaceAccepts(v)) << v;
    // The neighbours of what is accepted: one below 0, one above 0xFFFFFF, and one beside the
    // window text colour, which shows that it is matched exactly and not as part of a range.
    for (const std::int32_t v : {-1, 0x1000000, 2147483647, -2147483647 - 1, kWindowTextColor + 1})
        EXPECT_FALSE(SurfaceAccepts(v)) << v;
}

}  // namespace
