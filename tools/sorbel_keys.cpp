// sorbel-keys: feeds key tokens to a fresh calculator and prints what it shows.
//   sorbel-keys 1 2 + 4 5 =        tokens from the arguments
//   echo "1 2 + 4 5 =" | sorbel-keys   tokens from standard input
//   --trace                         one JSON line after every key
//   --each-line                     every line of standard input a calculation
//                                   of its own, on a fresh calculator
// Lines may end in LF or CR LF, wherever the keys come from.
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/key_script.h"
#include "engine/key_table.h"
#include "engine/recorded_calculator.h"
#include "tools/output_mode.h"

namespace {

// The state's texts as scripts have always read them: "-1" for no pending
// operator, else its key's index; "10", "16" or "2"; "0" or "1".
std::string PendingText(const std::optional<sorbel::Operator>& op) {
    return op ? std::to_string(static_cast<int>(*op)) : "-1";
}

std::string RadixCode(sorbel::Radix radix) {
    switch (radix) {
    case sorbel::Radix::Decimal: return "10";
    case sorbel::Radix::Hexadecimal: return "16";
    case sorbel::Radix::Binary: return "2";
    }
    return "";
}

nlohmann::json Snapshot(const sorbel::Calculator& calculator, const sorbel::RecordingDisplay& display) {
    const sorbel::CalculatorState& s = calculator.State();
    return {
        {"value", display.Value()},
        {"key", display.KeyText()},
        {"tape", display.Tape()},
        {"counter", display.Counter()},
        {"memory1", display.Memory(0)},
        {"memory2", display.Memory(1)},
        // The power key shows its caption between keys, whatever they were.
        {"power_caption", sorbel::DesignCaption("Command3", 4)},
        {"radix", RadixCode(s.Radix)},
        {"entry", s.EntryText},
        {"pending", PendingText(s.PendingOperator)},
        {"recalled", s.RecalledFlag ? "1" : "0"},
        {"count", s.OperationCount},
        {"current", s.CurrentValue},
        {"previous", s.PreviousValue},
        {"answer", s.Answer},
    };
}

}  // namespace

namespace {

// Checks every token first, so a typo never yields half a calculation.
bool AllKnown(const std::vector<std::string>& tokens, const std::string& where) {
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!sorbel::IsKeyToken(tokens[i])) {
            std::cerr << "sorbel-keys: unknown key \"" << tokens[i] << "\" at position " << i + 1 << where << "\n";
            return false;
        }
    }
    return true;
}

// An argument without the CR of a CR LF line end: a script that hands a
// file's lines over as arguments (xargs, $(cat keys.txt)) leaves it on the
// last word of each line. Standard input needs no such care: its CRs are
// white space to SplitKeyTokens.
std::string WithoutLineEnd(std::string argument) {
    if (argument.ends_with('\r')) argument.pop_back();
    return argument;
}

void Run(const std::vector<std::string>& tokens, bool trace) {
    sorbel::RecordedCalculator started;
    for (const std::string& token : tokens) {
        sorbel::ApplyKeyToken(started.calculator, token);
        if (trace) std::cout << Snapshot(started.calculator, started.display).dump() << "\n";
    }
    if (!trace) std::cout << Snapshot(started.calculator, started.display).dump() << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    sorbel::KeepOutputBytesAsWritten();
    bool trace = false;
    bool eachLine = false;
    std::vector<std::string> tokens;
    for (int i = 1; i < argc; ++i) {
        const std::string given = argv[i];
        const std::string arg = WithoutLineEnd(given);
        if (arg == "--trace") {
            trace = true;
        } else if (arg == "--each-line") {
            eachLine = true;
        } else if (arg.empty() && !given.empty()) {
            // A line end alone: a shell makes the "\r" of a line that ends in
            // "= \r\n" a word of its own (sorbel-keys $(cat keys.txt)).
        } else {
            tokens.push_back(arg);
        }
    }

    if (eachLine) {
        if (!tokens.empty()) {
            std::cerr << "sorbel-keys: --each-line reads its keys from standard input only\n";
            return 2;
        }
        // Every line is checked before any runs, as the keys of one calculation are.
        std::vector<std::vector<std::string>> lines;
        std::string line;
        // A CR LF line keeps its CR after getline, which SplitKeyTokens drops.
        while (std::getline(std::cin, line)) {
            lines.push_back(sorbel::SplitKeyTokens(line));
            if (!AllKnown(lines.back(), " of line " + std::to_string(lines.size()))) return 2;
        }
        for (const auto& keys : lines) Run(keys, trace);
        return 0;
    }

    if (tokens.empty()) {
        const std::string input{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
        tokens = sorbel::SplitKeyTokens(input);
    }
    if (!AllKnown(tokens, "")) return 2;
    Run(tokens, trace);
    return 0;
}
