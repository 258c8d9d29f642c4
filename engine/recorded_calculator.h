#pragma once

#include "engine/calculator.h"
#include "engine/recording_display.h"

namespace sorbel {

// A calculator just started, on an in-memory screen: the one way the runner,
// the tests, the fuzzers and the benchmarks make a calculator.
struct RecordedCalculator {
    RecordedCalculator() { calculator.InitialiseState(); }
    RecordedCalculator(const RecordedCalculator&) = delete;
    RecordedCalculator& operator=(const RecordedCalculator&) = delete;

    RecordingDisplay display;
    Calculator calculator{display};
};

}  // namespace sorbel
