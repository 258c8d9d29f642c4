// The key runner as a user calls it: through its binary.
#include <sys/wait.h>

#include <array>
#include <cmath>
#include <vector>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// The status is the exit code, or -1 when the pipe could not be opened or the command did not exit
// normally.
struct RunResult {
    int status;
    std::string out;
};

// Reads until the stream ends and only then calls pclose, so output longer than the 4096-byte
// buffer is collected whole and the command never waits on a full pipe.
RunResult RunShell(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, ""};
    std::string out;
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// The arguments go through the shell unquoted, so a key such as * would be expanded to file names.
RunResult RunKeys(const std::string& arguments) {
    return RunShell(std::string(SORBEL_KEYS_PATH) + " " + arguments + " 2>/dev/null");
}

TEST(SorbelKeysCli, PrintsTheDisplaysOfATypicalCalculation) {
    const RunResult r = RunKeys("1 2 + 4 5 =");
    ASSERT_EQ(r.status, 0);
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["value"], "Answer =  57");
    EXPECT_EQ(j["key"], "＝");
    // Both + and = count as operations, hence the counter of 2 below; the -1 means no operator is
    // pending after =.
    EXPECT_EQ(j["tape"], "12＋45＝ 57  |  ");
    EXPECT_EQ(j["counter"], "2");
    EXPECT_EQ(j["answer"], 57.0);
    EXPECT_EQ(j["pending"], "-1");
    EXPECT_EQ(j["power_caption"], "X^Y");
}

TEST(SorbelKeysCli, FullWidthTokensAndStandardInput) {
    const RunResult r = RunShell("printf '2 ＋ 3 × 4 ＝' | " + std::string(SORBEL_KEYS_PATH));
    ASSERT_EQ(r.status, 0);
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["value"], "Answer =  20");
    EXPECT_EQ(j["tape"], "2＋3×4＝ 20  |  ");
}

TEST(SorbelKeysCli, TraceWritesOneLinePerKeyAndNumbersReadBackExactly) {
    const RunResult r = RunKeys("--trace 1 / 3 = +/- 0 M1S");
    ASSERT_EQ(r.status, 0);
    std::vector<nlohmann::json> lines;
    std::size_t start = 0, end = 0;
    // Only text ended by a newline is taken as a line. Seven keys give seven lines: index 3 is =,
    // index 5 the 0 after +/-, index 6 M1S.
    while ((end = r.out.find('\n', start)) != std::string::npos) {
        lines.push_back(nlohmann::json::parse(r.out.substr(start, end - start)));
        start = end + 1;
    }
    ASSERT_EQ(lines.size(), 7u);
    // Exact equality holds only if the JSON number has enough digits to restore the double; the
    // display text stops at fifteen.
    EXPECT_EQ(lines[3]["answer"].get<double>(), 1.0 / 3.0);
    EXPECT_EQ(lines[3]["value"], "Answer =  0.333333333333333");
    const double negativeZero = lines[5]["current"].get<double>();
    // -0.0 compares equal to 0.0, so the sign needs the signbit check that follows.
    EXPECT_EQ(negativeZero, 0.0);
    EXPECT_TRUE(std::signbit(negativeZero));
    EXPECT_EQ(lines[6]["memory1"], " 0");
}

TEST(SorbelKeysCli, UnknownTokenIsNamedWithItsPosition) {
    // The order of the redirections matters: stderr is joined to the pipe first, then stdout alone
    // is dropped. The other way round both would be lost.
    const std::string command = std::string(SORBEL_KEYS_PATH) + " 1 + x = 2>&1 >/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::array<char, 512> buffer{};
    const std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe);
    const int status = pclose(pipe);
    EXPECT_EQ(WEXITSTATUS(status), 2);
    const std::string err(buffer.data(), n);
    EXPECT_NE(err.find("\"x\""), std::string::npos) << err;
    // Positions count from 1: 1, +, x.
    EXPECT_NE(err.find("position 3"), std::string::npos) << err;
    EXPECT_EQ(RunKeys("1 + x =").out, "");  // no JSON at all
}

// Many calculations in one run (as the comparison with the Windows runner
// needs): each line on a fresh calculator, exactly as run alone.
TEST(SorbelKeysCli, EachLineIsACalculationOfItsOwn) {
    const std::string runner(SORBEL_KEYS_PATH);
    const RunResult r = RunShell("printf '1 2 + 4 5 =\\n\\nhex A M1S\\n7 =\\n' | " + runner + " --each-line");
    ASSERT_EQ(r.status, 0);
    // The empty second line counts too, and prints what a run on empty input prints.
    EXPECT_EQ(r.out, RunKeys("1 2 + 4 5 =").out + RunShell(runner + " </dev/null").out +
                         RunKeys("hex A M1S").out + RunKeys("7 =").out);

    const RunResult traced = RunShell("printf '1 +\\n2\\n' | " + runner + " --each-line --trace");
    ASSERT_EQ(traced.status, 0);
    EXPECT_EQ(traced.out, RunKeys("--trace 1 +").out + RunKeys("--trace 2").out);

    // One unknown key anywhere: nothing runs, and the line is named.
    const RunResult bad = RunShell("printf '1 +\\n2 x\\n' | " + runner + " --each-line 2>&1");
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "sorbel-keys: unknown key \"x\" at position 2 of line 2\n");
}

// A key script written on Windows, or by any editor that writes CR LF, reads
// as the same script with LF line ends, in every way the runner takes keys:
// the same output, the same status, the same message for a wrong key.
struct LineEndCase {
    const char* name;
    // Shell commands, KEYS standing for the runner.
    const char* withCrLf;
    const char* withLf;
    int status;  // of both
};

void PrintTo(const LineEndCase& row, std::ostream* out) { *out << row.withCrLf; }

class SorbelKeysCrLf : public testing::TestWithParam<LineEndCase> {};

TEST_P(SorbelKeysCrLf, ReadsAsLf) {
    const std::string runner(SORBEL_KEYS_PATH);
    const auto run = [&runner](std::string command) {
        for (std::size_t at = 0; (at = command.find("KEYS", at)) != std::string::npos; at += runner.size()) {
            command.replace(at, 4, runner);
        }
        return RunShell(command + " 2>&1");
    };
    const RunResult lf = run(GetParam().withLf);
    ASSERT_EQ(lf.status, GetParam().status) << lf.out;
    ASSERT_FALSE(lf.out.empty());
    const RunResult crLf = run(GetParam().withCrLf);
    EXPECT_EQ(crLf.status, lf.status);
    EXPECT_EQ(crLf.out, lf.out);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWayKeysAreRead, SorbelKeysCrLf,
    testing::Values(
        LineEndCase{"StandardInput", "printf '1 2 +\\r\\n4 5 =\\r\\n' | KEYS", "printf '1 2 +\\n4 5 =\\n' | KEYS", 0},
        LineEndCase{"StandardInputTraced", "printf '1 / 3\\r\\n=\\r\\n' | KEYS --trace",
                    "printf '1 / 3\\n=\\n' | KEYS --trace", 0},
        LineEndCase{"StandardInputWithoutItsLastLf", "printf '7 * 6 =\\r' | KEYS", "printf '7 * 6 =' | KEYS", 0},
        LineEndCase{"EachLine", "printf '1 + 2 =\\r\\n\\r\\nhex A M1S\\r\\n' | KEYS --each-line",
                    "printf '1 + 2 =\\n\\nhex A M1S\\n' | KEYS --each-line", 0},
        LineEndCase{"EachLineTraced", "printf '2 ^ 1 0\\r\\n=\\r\\n' | KEYS --each-line --trace",
                    "printf '2 ^ 1 0\\n=\\n' | KEYS --each-line --trace", 0},
        LineEndCase{"EachLineWrongKey", "printf '1 +\\r\\n2 x\\r\\n' | KEYS --each-line",
                    "printf '1 +\\n2 x\\n' | KEYS --each-line", 2},
        // A file's lines handed over as arguments leave the CR on each line's
        // last word, or as a word of its own after a blank.
        LineEndCase{"ArgumentsFromXargs", "printf '1 2 +\\r\\n4 5 =\\r\\n' | xargs KEYS",
                    "printf '1 2 +\\n4 5 =\\n' | xargs KEYS", 0},
        LineEndCase{"ArgumentsFromTheShellsWords", "KEYS --trace $(printf '1 2 + \\r\\n4 5 =\\r\\n')",
                    "KEYS --trace $(printf '1 2 + \\n4 5 =\\n')", 0},
        LineEndCase{"ArgumentWrongKey", "KEYS 3 + \"$(printf 'x\\r')\" =", "KEYS 3 + x =", 2}),
    [](const testing::TestParamInfo<LineEndCase>& row) { return std::string(row.param.name); });

}  // namespace
