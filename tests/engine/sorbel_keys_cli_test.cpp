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

}  // namespace
