// The conversions between doubles and the calculator's texts.
#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/number_text.h"
#include "tests/engine/engine_fixture.h"

namespace sorbel {
namespace {

// Checks the conversions in both directions, each against a table of its own: DecimalText and
// RadixText turn doubles into the calculator's texts, and ReadDecimal, ReadHex, BinaryTextToValue
// and LeadingNumber turn text into doubles. The first three readers each have a validity check,
// tested on the same rows, so that check and reader agree on what is a number. LeadingNumber has
// none: it takes what number it finds at the front and gives 0 where there is none. The tables
// compare values read to the bit, which keeps -0 apart from 0. The last test repeats a few
// conversions under a locale with a decimal comma.
struct DecimalCase {
    double value;
    const char* text;
};

TEST(DecimalTextTest, SignPositionDigitsAndExponentForm) {
    // At most fifteen significant digits are written, without trailing zeros: 2/3 ends in a
    // rounded 7, and 0.1 + 0.2, really 0.30000000000000004, shows as 0.3. 999999999999999 has
    // fifteen digits and stays plain; 1e15 needs sixteen and takes the exponent form. On the small
    // side 0.0001 is still plain and 0.00001 is not. A space stands where a minus would, also for
    // -0.0.
    const DecimalCase cases[] = {
        {0, " 0"},
        {-0.0, " 0"},
        {57, " 57"},
        {-2, "-2"},
        {12.50, " 12.5"},
        {0.5, " 0.5"},
        {-0.25, "-0.25"},
        {-0.5, "-0.5"},
        {3.14159265359, " 3.14159265359"},
        {1.0 / 3.0, " 0.333333333333333"},
        {2.0 / 3.0, " 0.666666666666667"},
        {0.0001, " 0.0001"},
        {0.00001, " 1E-05"},
        {100000000000000.0, " 100000000000000"},
        {999999999999999.0, " 999999999999999"},
        {1e15, " 1E+15"},
        {1e20, " 1E+20"},
        {-1.5e-7, "-1.5E-07"},
        {1e308, " 1E+308"},
        {1e-300, " 1E-300"},
        {123456789012345678.0, " 1.23456789012346E+17"},
        {0.1 + 0.2, " 0.3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecimalText(c.value), c.text) << "value " << c.value;
    }
}

// An empty optional expects that the mode has no text for the value, which is not the same as an
// empty text.
struct RadixCase {
    double value;
    Radix radix;
    std::optional<std::string> text;
};

TEST(RadixTextTest, EachModeWritesItsOwnRangeAndNothingBeyond) {
    // Hexadecimal reaches from -2147483648 to 4294967295, so -1 and 4294967295 share the text
    // FFFFFFFF. Binary keeps the sign apart and reaches 4294967295 on both sides. Rounding comes
    // before the range check: 4294967295.5 goes to the even 4294967296 and is refused, and -0.4
    // becomes a zero without a minus sign.
    const RadixCase cases[] = {
        {135, Radix::Decimal, " 135"},
        {31, Radix::Hexadecimal, "1F hex"},
        {5, Radix::Binary, "101 dig"},
        {0, Radix::Binary, "0 dig"},
        {0, Radix::Hexadecimal, "0 hex"},
        {255, Radix::Hexadecimal, "FF hex"},
        // Rounding halves to the even neighbour.
        {1.5, Radix::Binary, "10 dig"},
        {2.5, Radix::Binary, "10 dig"},
        {0.5, Radix::Binary, "0 dig"},
        {3.5, Radix::Hexadecimal, "4 hex"},
        {-0.4, Radix::Binary, "0 dig"},
        // Negatives: two's complement in hexadecimal, a minus sign in binary.
        {-1, Radix::Hexadecimal, "FFFFFFFF hex"},
        {-2147483648.0, Radix::Hexadecimal, "80000000 hex"},
        {-5, Radix::Binary, "-101 dig"},
        {-1, Radix::Binary, "-1 dig"},
        // The 32-bit edges.
        {4294967295.0, Radix::Hexadecimal, "FFFFFFFF hex"},
        {4294967295.0, Radix::Binary, "11111111111111111111111111111111 dig"},
        {1073741824.0, Radix::Binary, "1000000000000000000000000000000 dig"},
        {-4294967295.0, Radix::Binary, "-11111111111111111111111111111111 dig"},
        {4294967296.0, Radix::Hexadecimal, std::nullopt},
        {4294967295.5, Radix::Hexadecimal, std::nullopt},
        {-2147483649.0, Radix::Hexadecimal, std::nullopt},
        {4294967296.0, Radix::Binary, std::nullopt},
        {-4294967296.0, Radix::Binary, std::nullopt},
        {1e300, Radix::Binary, std::nullopt},
        {std::numeric_limits<double>::infinity(), Radix::Decimal, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), Radix::Hexadecimal, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RadixText(c.value, c.radix), c.text) << "value " << c.value << " radix " << static_cast<int>(c.radix);
    }
}

// Shared by the decimal, hexadecimal and binary tables. Rows that are not valid carry the value 0,
// which is what ReadDecimal and ReadHex must return for them.
struct ReadCase {
    const char* text;
    bool valid;
    double value;
};

TEST(DecimalReadTest, AcceptsWhatTheKeysCanBuildAndNothingElse) {
    // Texts halfway through typing count as numbers: "1." on the way to 1.5, and "-0.", which
    // keeps its sign as -0.0. At least one digit must come before the point, so "." and "-" fail.
    // One leading space is accepted, as DecimalText writes it, but a plus sign there is not.
    const ReadCase cases[] = {
        {"12", true, 12},
        {"1.", true, 1},
        {"0.", true, 0},
        {"0.5", true, 0.5},
        {"-0.", true, -0.0},
        {"-3.25", true, -3.25},
        {" 3.14159265359", true, 3.14159265359},
        {" 135", true, 135},
        {" 1E+20", true, 1e20},
        {" 1E+205", true, 1e205},
        {"-1.5E-07", true, -1.5e-7},
        {"1..", false, 0},
        {"1A", false, 0},
        {"1E", false, 0},
        {"1E+", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {".", false, 0},
        {"1F hex", false, 0},
        {"101 dig", false, 0},
        {"1 2", false, 0},
        {"+5", false, 0},
        // Outside the double range: not a number the calculator can hold.
        {" 1E+3080", false, 0},
        {" 1E-4000", false, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsDecimalText(c.text), c.valid) << '"' << c.text << '"';
        EXPECT_TRUE(SameDouble(ReadDecimal(c.text), c.value)) << '"' << c.text << '"';
    }
}

TEST(HexReadTest, OneToEightDigitsReadAsNonNegative) {
    // Eight digits are the limit, which keeps the value within 32 bits. There is no two's
    // complement on this side: FFFFFFFF reads as 4294967295, even though RadixText also writes -1
    // that way, so a negative value does not survive the trip through text.
    const ReadCase cases[] = {
        {"1F", true, 31},
        {"1f", true, 31},
        {"FF", true, 255},
        {"FFFF", true, 65535},
        {"8000", true, 32768},
        {"FFFFFFFF", true, 4294967295.0},
        {"0", true, 0},
        {"", false, 0},
        {"1.", false, 0},
        {"-1", false, 0},
        {" 1", false, 0},
        {"G", false, 0},
        {"123456789", false, 0},
        {"1F hex", false, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsHexText(c.text), c.valid) << '"' << c.text << '"';
        EXPECT_TRUE(SameDouble(ReadHex(c.text), c.value)) << '"' << c.text << '"';
    }
}

TEST(BinaryReadTest, OnlyZerosAndOnes) {
    // Unlike the other two readers, this one takes empty text as valid, with the value 0.
    const ReadCase cases[] = {
        {"101", true, 5},
        {"0001", true, 1},
        {"", true, 0},
        {"11111111111111111111111111111111", true, 4294967295.0},
        {"102", false, 0},
        {"0.", false, 0},
        {"101 dig", false, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsBinaryText(c.text), c.valid) << '"' << c.text << '"';
        // Refused text is not passed to BinaryTextToValue, so these rows say nothing about what it
        // would return.
        if (c.valid) {
            EXPECT_TRUE(SameDouble(BinaryTextToValue(c.text), c.value)) << '"' << c.text;
        }
    }
}

// No valid flag here: text without a number at its front simply expects 0.
struct LeadingCase {
    const char* text;
    double value;
};

TEST(LeadingNumberTest, ReadsAsFarAsTheNumberGoes) {
    // Spaces, tabs and line ends are skipped even between digits, so "1 2 3" is 123. Reading stops
    // at the first character that cannot continue the number: "1.2.3" gives 1.2, "1e" gives 1, and
    // "&O8" gives 0 because 8 is no octal digit. &HFF is 15 * 16 + 15 = 255. Values too small for
    // a double become a zero that keeps its sign, so -1e-400 gives -0.0.
    const LeadingCase cases[] = {
        {" 255", 255},
        {"255", 255},
        {"255 red", 255},
        {"", 0},
        {"abc", 0},
        {"1.5", 1.5},
        {"-12", -12},
        {"+7", 7},
        {"1 2 3", 123},
        {"\t4\n2", 42},
        {"1e3", 1000},
        {"1D2", 100},
        {"1e", 1},
        {"1.2.3", 1.2},
        {"&HFF", 255},
        {"&hff", 255},
        {"&HFFFFFFFF", 4294967295.0},
        {"&O17", 15},
        {"&O8", 0},
        {"&X1", 0},
        {"3000000000", 3000000000.0},
        {"-2147483640", -2147483640.0},
        {"1\r\n", 1},
        {"1e-400", 0},
        {"0.000001e-400", 0},
        {"-0", -0.0},
        {"-1e-400", -0.0},
        // Too large for a double: the caller range-checks the infinity.
        {"1e400", std::numeric_limits<double>::infinity()},
        {"-1e400", -std::numeric_limits<double>::infinity()},
        {"9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
         "9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
         "9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
         "9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999",
         std::numeric_limits<double>::infinity()},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(SameDouble(LeadingNumber(c.text), c.value)) << '"' << c.text << '"';
    }
}

// Qt puts the user's locale into the C library at start-up; a decimal comma
// there must change nothing the calculator writes or reads.
TEST(NumberTextLocaleTest, DecimalCommaLocaleChangesNothing) {
    // A null locale asks for the current one without changing it. The text returned may be
    // overwritten by the next setlocale call, hence the copy in saved.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    // A failed setlocale returns null and leaves the locale as it was, so skipping here needs no
    // restoring.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    EXPECT_EQ(DecimalText(12.5), " 12.5");
    EXPECT_EQ(DecimalText(1e-5), " 1E-05");
    EXPECT_TRUE(IsDecimalText("3.25"));
    // The comma must stay refused even where the C library takes it for the decimal point.
    EXPECT_FALSE(IsDecimalText("3,25"));
    EXPECT_EQ(ReadDecimal("3.25"), 3.25);
    EXPECT_EQ(LeadingNumber("2.5"), 2.5);
    // The locale belongs to the whole process, so it is put back for the tests that run after this
    // one. The checks above are EXPECTs, which let a failing test still reach this line.
    std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
}  // namespace sorbel
