#pragma once

#include <array>
#include <span>
#include <string_view>

#include "calculator.h"

namespace sorbel {

// A control that is not a member of a control array.
inline constexpr int kSingleKey = -1;

// Keys of the keyboard that press a calculator key without typing a character.
enum KeyDown : unsigned {
    kNoKeyDown = 0,
    kBackspace = 1u << 0,
    kDelete = 1u << 1,
};

// One key of the calculator: everything that presses it and what it does.
// Clicks, typing, the sorbel-keys runner, the captions the engine writes and
// the fuzzers' key list are all read from this one table.
struct KeyRow {
    std::string_view control;  // the main window's control: "Command1"
    int index;                 // its member of the control array, or kSingleKey
    std::string_view caption;  // as designed; what the tape and key display write
    std::string_view typed;    // characters that press it while "＝" has the focus ("\x1b" is Esc)
    unsigned keyDown;          // KeyDown flags that press it
    std::array<std::string_view, 2> tokens;  // for sorbel-keys; the first is the key's own name
    void (*press)(Calculator& calculator, int index);  // called with `index`
};

// What the keys run. The index is the row's own.
namespace run {
inline void Digit(Calculator& c, int i) { c.PressDigit(i); }
inline void Operator(Calculator& c, int i) { c.PressOperator(i); }
inline void Equals(Calculator& c, int) { c.PressEquals(); }
inline void AllClear(Calculator& c, int) { c.AllClear(); }
inline void ClearEntry(Calculator& c, int) { c.ClearEntry(); }
inline void ToggleSign(Calculator& c, int) { c.ToggleSign(); }
inline void SquareRoot(Calculator& c, int) { c.SquareRoot(); }
inline void Logarithm(Calculator& c, int i) { c.Logarithm(i); }
inline void Pi(Calculator& c, int) { c.EnterPi(); }
inline void MemoryClear(Calculator& c, int i) { c.MemoryClear(i); }
inline void MemoryRecall(Calculator& c, int i) { c.MemoryRecall(i); }
inline void MemoryStore(Calculator& c, int i) { c.MemoryStore(i); }
inline void MemoryAdd(Calculator& c, int i) { c.MemoryAdd(i); }
inline void Decimal(Calculator& c, int) { c.SelectRadix(kRadixDecimal); }
inline void Binary(Calculator& c, int) { c.SelectRadix(kRadixBinary); }
inline void Hex(Calculator& c, int) { c.SelectRadix(kRadixHex); }
}  // namespace run

// Every key once, in a fixed order: digits by index, operators by index, "＝",
// editing and functions, memories, modes. Fuzz inputs are byte-per-key indexes
// into this order, so rows are only ever added at the end.
inline constexpr auto kKeys = std::to_array<KeyRow>({
    // control   index       caption        typed   key down              tokens      runs
    {"Command1",  0,          "0",           "0",    kNoKeyDown,           {"0"},      run::Digit},
    {"Command1",  1,          "1",           "1",    kNoKeyDown,           {"1"},      run::Digit},
    {"Command1",  2,          "2",           "2",    kNoKeyDown,           {"2"},      run::Digit},
    {"Command1",  3,          "3",           "3",    kNoKeyDown,           {"3"},      run::Digit},
    {"Command1",  4,          "4",           "4",    kNoKeyDown,           {"4"},      run::Digit},
    {"Command1",  5,          "5",           "5",    kNoKeyDown,           {"5"},      run::Digit},
    {"Command1",  6,          "6",           "6",    kNoKeyDown,           {"6"},      run::Digit},
    {"Command1",  7,          "7",           "7",    kNoKeyDown,           {"7"},      run::Digit},
    {"Command1",  8,          "8",           "8",    kNoKeyDown,           {"8"},      run::Digit},
    {"Command1",  9,          "9",           "9",    kNoKeyDown,           {"9"},      run::Digit},
    {"Command1",  10,         ".",           ".",    kNoKeyDown,           {"."},      run::Digit},
    // A lower-case letter presses the same key; the tape shows the caption.
    {"Command1",  11,         "A",           "Aa",   kNoKeyDown,           {"A", "a"}, run::Digit},
    {"Command1",  12,         "B",           "Bb",   kNoKeyDown,           {"B", "b"}, run::Digit},
    {"Command1",  13,         "C",           "Cc",   kNoKeyDown,           {"C", "c"}, run::Digit},
    {"Command1",  14,         "D",           "Dd",   kNoKeyDown,           {"D", "d"}, run::Digit},
    {"Command1",  15,         "E",           "Ee",   kNoKeyDown,           {"E", "e"}, run::Digit},
    {"Command1",  16,         "F",           "Ff",   kNoKeyDown,           {"F", "f"}, run::Digit},
    {"Command3",  0,          "＋",           "+",    kNoKeyDown,           {"+", "＋"}, run::Operator},
    {"Command3",  1,          "－",           "-",    kNoKeyDown,           {"-", "－"}, run::Operator},
    {"Command3",  2,          "×",           "*",    kNoKeyDown,           {"*", "×"}, run::Operator},
    {"Command3",  3,          "÷",           "/",    kNoKeyDown,           {"/", "÷"}, run::Operator},
    {"Command3",  4,          kPowerCaption, "",     kNoKeyDown,           {"^"},      run::Operator},
    {"Command2",  kSingleKey, "＝",           "=",    kNoKeyDown,           {"=", "＝"}, run::Equals},
    {"Command4",  kSingleKey, "AC",          "\x1b", kNoKeyDown,           {"AC"},     run::AllClear},
    // "CE", as a bare "C" is the digit.
    {"Command5",  kSingleKey, "C",           "",     kBackspace | kDelete, {"CE"},     run::ClearEntry},
    {"Command7",  kSingleKey, "+/-",         "",     kNoKeyDown,           {"+/-"},    run::ToggleSign},
    {"Command6",  kSingleKey, "√",           "",     kNoKeyDown,           {"sqrt"},   run::SquareRoot},
    {"Command13", 1,          "ln",          "",     kNoKeyDown,           {"ln"},     run::Logarithm},
    {"Command13", 0,          "log",         "",     kNoKeyDown,           {"log"},    run::Logarithm},
    {"Command12", kSingleKey, "π",           "",     kNoKeyDown,           {"pi"},     run::Pi},
    {"Command8",  0,          "M1C",         "",     kNoKeyDown,           {"M1C"},    run::MemoryClear},
    {"Command9",  0,          "M1R",         "",     kNoKeyDown,           {"M1R"},    run::MemoryRecall},
    {"Command10", 0,          "M1S",         "",     kNoKeyDown,           {"M1S"},    run::MemoryStore},
    {"Command11", 0,          "M1+",         "",     kNoKeyDown,           {"M1+"},    run::MemoryAdd},
    {"Command8",  1,          "M2C",         "",     kNoKeyDown,           {"M2C"},    run::MemoryClear},
    {"Command9",  1,          "M2R",         "",     kNoKeyDown,           {"M2R"},    run::MemoryRecall},
    {"Command10", 1,          "M2S",         "",     kNoKeyDown,           {"M2S"},    run::MemoryStore},
    {"Command11", 1,          "M2+",         "",     kNoKeyDown,           {"M2+"},    run::MemoryAdd},
    // The mode buttons act when they get the focus, which a click gives them.
    {"Option1",   kSingleKey, "10進",         "",     kNoKeyDown,           {"dec"},    run::Decimal},
    {"Option2",   kSingleKey, "2進",          "",     kNoKeyDown,           {"bin"},    run::Binary},
    {"Option3",   kSingleKey, "16進",         "",     kNoKeyDown,           {"hex"},    run::Hex},
});

inline std::span<const KeyRow> KeyTable() { return kKeys; }

// The caption of a control's key; fails to compile for a control with no key.
consteval std::string_view KeyCaption(std::string_view control, int index = kSingleKey) {
    for (const KeyRow& key : kKeys) {
        if (key.control == control && key.index == index) return key.caption;
    }
    throw "no such key";
}

// The row of a control, or null.
const KeyRow* FindKey(std::string_view control, int index = kSingleKey);
// The row a character presses, or null.
const KeyRow* KeyTyped(char32_t character);

// Runs the key.
inline void Press(const KeyRow& key, Calculator& calculator) { key.press(calculator, key.index); }

}  // namespace sorbel
