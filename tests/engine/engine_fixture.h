#pragma once

#include <bit>
#include <cstdint>
#include <ios>
#include <string>

#include <gtest/gtest.h>

#include "engine/key_script.h"
#include "engine/recorded_calculator.h"

namespace sorbel {

// A calculator just started, with an in-memory screen; keys are given as
// tokens of sorbel-keys ("1 2 + 4 5 =").
class EngineFixture : public RecordedCalculator {
public:
    void Press(const std::string& keys) {
        for (const std::string& token : SplitKeyTokens(keys)) {
            ASSERT_TRUE(ApplyKeyToken(calculator, token)) << "unknown key " << token;
        }
    }

    const CalculatorState& State() const { return calculator.State(); }
};

// Equal to the bit, so that -0 and 0 differ where the sign matters.
inline testing::AssertionResult SameDouble(double actual, double expected) {
    if (std::bit_cast<std::uint64_t>(actual) == std::bit_cast<std::uint64_t>(expected))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << std::showpos << actual << " is not " << expected;
}

// Name of a row, as GoogleTest wants it: letters, digits and underscores.
template <typename Row>
std::string RowName(const testing::TestParamInfo<Row>& info) {
    return info.param.name;
}

}  // namespace sorbel
