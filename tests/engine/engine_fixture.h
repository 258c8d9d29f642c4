#pragma once

#include <string>

#include <gtest/gtest.h>

#include "calculator.h"
#include "key_script.h"
#include "recording_display.h"

namespace sorbel {

// A calculator just started, with an in-memory screen; keys are given as
// tokens of sorbel-keys ("1 2 + 4 5 =").
class EngineFixture {
public:
    EngineFixture() { calculator.InitialiseState(); }

    void Press(const std::string& keys) {
        for (const std::string& token : SplitKeyTokens(keys)) {
            ASSERT_TRUE(ApplyKeyToken(calculator, token)) << "unknown key " << token;
        }
    }

    const CalculatorState& State() const { return calculator.State(); }

    RecordingDisplay display;
    Calculator calculator{display};
};

// Name of a row, as GoogleTest wants it: letters, digits and underscores.
template <typename Row>
std::string RowName(const testing::TestParamInfo<Row>& info) {
    return info.param.name;
}

}  // namespace sorbel
