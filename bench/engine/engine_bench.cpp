// Keys per second through the engine, with an empty tape and with a tape of a
// long day's work on it: the cost of a key must not grow with the tape; what
// the keys cost whose value a maths library works out; what rounding a sum costs.
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/decimal_sum.h"
#include "engine/recorded_calculator.h"

namespace {

void RepeatedCalculation(benchmark::State& state) {
    sorbel::RecordedCalculator started;
    sorbel::RecordingDisplay& display = started.display;
    sorbel::Calculator& calculator = started.calculator;
    const auto tapeChars = static_cast<std::size_t>(state.range(0));
    const std::string day(tapeChars, '7');
    display.AppendTape(day);

    for (auto _ : state) {
        // 1 2 ＋ 4 5 √ ＝ : digits, an operator, a function and equals.
        calculator.PressDigit(1);
        calculator.PressDigit(2);
        calculator.PressOperator(sorbel::Operator::Add);
        calculator.PressDigit(4);
        calculator.PressDigit(5);
        calculator.SquareRoot();
        calculator.PressEquals();
        // Keep the tape at its starting length so both runs measure the same tape.
        display.ShortenTape(display.TapeLength() - tapeChars);
    }
    benchmark::DoNotOptimize(display.Tape().size());
    state.SetItemsProcessed(state.iterations() * 7);
    state.counters["tape_chars"] = static_cast<double>(display.TapeLength());
}
BENCHMARK(RepeatedCalculation)->Arg(0)->Arg(1'000'000);

// The keys whose value a maths library works out, each in a calculation
// beside one that differs from it in that key alone: 1.5 ^ 2.5 = against
// 1.5 × 2.5 =, and 2.5 ln = or 2.5 log = against 2.5 √ =. Run against two
// builds of the engine, the same calculation's times give the change.
enum class Work { Multiply, Power, SquareRoot, NaturalLog, CommonLog };

void Calculation(benchmark::State& state, Work work) {
    sorbel::RecordedCalculator started;
    sorbel::RecordingDisplay& display = started.display;
    sorbel::Calculator& calculator = started.calculator;
    const bool binary = work == Work::Multiply || work == Work::Power;
    for (auto _ : state) {
        if (binary) {
            calculator.PressDigit(1);
            calculator.PressDigit(sorbel::kPointKey);
            calculator.PressDigit(5);
            calculator.PressOperator(work == Work::Power ? sorbel::Operator::Power : sorbel::Operator::Multiply);
        }
        calculator.PressDigit(2);
        calculator.PressDigit(sorbel::kPointKey);
        calculator.PressDigit(5);
        switch (work) {
        case Work::SquareRoot: calculator.SquareRoot(); break;
        case Work::NaturalLog: calculator.Logarithm(sorbel::LogKind::Natural); break;
        case Work::CommonLog: calculator.Logarithm(sorbel::LogKind::Common); break;
        case Work::Multiply:
        case Work::Power: break;
        }
        calculator.PressEquals();
        display.ClearTape();
    }
    benchmark::DoNotOptimize(display.Value().size());
    state.SetItemsProcessed(state.iterations() * (binary ? 8 : 5));
    state.SetLabel(display.Value());
}
BENCHMARK_CAPTURE(Calculation, multiply, Work::Multiply);
BENCHMARK_CAPTURE(Calculation, power, Work::Power);
BENCHMARK_CAPTURE(Calculation, square_root, Work::SquareRoot);
BENCHMARK_CAPTURE(Calculation, ln, Work::NaturalLog);
BENCHMARK_CAPTURE(Calculation, log, Work::CommonLog);

// What the decimal rounding of a sum costs beside the sum in binary, over
// typed amounts with cents, half of them close enough to cancel.
std::vector<std::pair<double, double>> Amounts() {
    std::mt19937_64 random(5);
    std::uniform_int_distribution<std::int64_t> cents(-10'000'000, 10'000'000), nearby(-500, 500);
    std::vector<std::pair<double, double>> pairs;
    for (int i = 0; i < 1024; ++i) {
        const std::int64_t a = cents(random);
        const std::int64_t b = i % 2 == 0 ? -(a + nearby(random)) : cents(random);
        pairs.emplace_back(static_cast<double>(a) / 100, static_cast<double>(b) / 100);
    }
    return pairs;
}

void Sum(benchmark::State& state) {
    const auto pairs = Amounts();
    const bool rounded = state.range(0) != 0;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [a, b] = pairs[i++ % pairs.size()];
        double sum = rounded ? sorbel::DecimalSum(a, b) : a + b;
        benchmark::DoNotOptimize(sum);
    }
    state.SetLabel(rounded ? "rounded at the 15th digit" : "binary");
}
BENCHMARK(Sum)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
