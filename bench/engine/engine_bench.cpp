// Keys per second through the engine, with an empty tape and with a tape of a
// long day's work on it: the cost of a key must not grow with the tape.
#include <string>

#include <benchmark/benchmark.h>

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

}  // namespace

BENCHMARK_MAIN();
