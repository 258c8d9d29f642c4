#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/calculator.h"
#include "engine/control_index.h"

namespace sorbel {

// The key arrays whose symbols the engine writes, by their control names.
inline constexpr std::string_view kDigitKeys = "Command1";     // "0"-"9", "." and "A"-"F"
inline constexpr std::string_view kOperatorKeys = "Command3";  // "＋" "－" "×" "÷" "X^Y"
inline constexpr std::string_view kEqualsKey = "Command2";

// Keys of the keyboard that press a calculator key without typing a character.
enum KeyDown : unsigned {
    kNoKeyDown = 0,
    kBackspace = 1u << 0,
    kDelete = 1u << 1,
    kSpace = 1u << 2,
    kReturn = 1u << 3,
    kEnter = 1u << 4,  // the numeric keypad's
};

// The keys with which a focused push button presses itself: the toolkit's
// button does that, so the window routes none of them. Only "＝" ever has
// the focus, so only its row may carry them.
inline constexpr unsigned kPressesFocusedButton = kSpace | kReturn | kEnter;

// One key of the calculator: everything that presses it and what it does.
// Clicks, typing, the sorbel-keys runner, the captions the window shows, the
// symbols the engine writes and the fuzzers' key list are all read from this
// one table.
struct KeyRow {
    std::string_view control;  // the main window's control: "Command1"
    int index;                 // its member of the control array, or kNoIndex
    std::string_view caption;  // as designed, shown on the key
    std::string_view symbol;   // what the key display and the tape write, where not the caption
    std::string_view typed;    // characters that press it while "＝" has the focus ("\x1b" is Esc)
    unsigned keyDown;          // KeyDown flags that press it
    std::array<std::string_view, 2> tokens;  // for sorbel-keys; the first is the key's own name
    Outcome (*press)(Calculator& calculator, int index);  // called with `index`
};

// What the keys run, given the row's own index.
namespace run {
inline Outcome Digit(Calculator& c, int i) { return c.PressDigit(i); }
inline Outcome Operator(Calculator& c, int i) { return c.PressOperator(static_cast<sorbel::Operator>(i)); }
inline Outcome Equals(Calculator& c, int) { return c.PressEquals(); }
inline Outcome AllClear(Calculator& c, int) { return c.AllClear(); }
inline Outcome ClearEntry(Calculator& c, int) { return c.ClearEntry(); }
inline Outcome ToggleSign(Calculator& c, int) { return c.ToggleSign(); }
inline Outcome SquareRoot(Calculator& c, int) { return c.SquareRoot(); }
inline Outcome Logarithm(Calculator& c, int i) { return c.Logarithm(static_cast<LogKind>(i)); }
inline Outcome Pi(Calculator& c, int) { return c.EnterPi(); }
inline Outcome MemoryClear(Calculator& c, int i) { return c.MemoryClear(i); }
inline Outcome MemoryRecall(Calculator& c, int i) { return c.MemoryRecall(i); }
inline Outcome MemoryStore(Calculator& c, int i) { return c.MemoryStore(i); }
inline Outcome MemoryAdd(Calculator& c, int i) { return c.MemoryAdd(i); }
inline Outcome Decimal(Calculator& c, int) { return c.SelectRadix(Radix::Decimal); }
inline Outcome Binary(Calculator& c, int) { return c.SelectRadix(Radix::Binary); }
inline Outcome Hex(Calculator& c, int) { return c.SelectRadix(Radix::Hexadecimal); }
}  // namespace run

// Every key once, in a fixed order: digits by index, operators by index, "＝",
// editing and functions, memories, modes. Fuzz inputs name keys by their place
// in this order, so rows are only ever added at the end.
inline constexpr auto kKeys = std::to_array<KeyRow>({
    // control   index       caption       symbol typed   key down              tokens      runs
    {"Command1",  0,          "0",          "",   "0",    kNoKeyDown,           {"0"},      run::Digit},
    {"Command1",  1,          "1",          "",   "1",    kNoKeyDown,           {"1"},      run::Digit},
    {"Command1",  2,          "2",          "",   "2",    kNoKeyDown,           {"2"},      run::Digit},
    {"Command1",  3,          "3",          "",   "3",    kNoKeyDown,           {"3"},      run::Digit},
    {"Command1",  4,          "4",          "",   "4",    kNoKeyDown,           {"4"},      run::Digit},
    {"Command1",  5,          "5",          "",   "5",    kNoKeyDown,           {"5"},      run::Digit},
    {"Command1",  6,          "6",          "",   "6",    kNoKeyDown,           {"6"},      run::Digit},
    {"Command1",  7,          "7",          "",   "7",    kNoKeyDown,           {"7"},      run::Digit},
    {"Command1",  8,          "8",          "",   "8",    kNoKeyDown,           {"8"},      run::Digit},
    {"Command1",  9,          "9",          "",   "9",    kNoKeyDown,           {"9"},      run::Digit},
    {"Command1",  10,         ".",          "",   ".",    kNoKeyDown,           {"."},      run::Digit},
    // A lower-case letter presses the same key; the tape shows the caption.
    {"Command1",  11,         "A",          "",   "Aa",   kNoKeyDown,           {"A", "a"}, run::Digit},
    {"Command1",  12,         "B",          "",   "Bb",   kNoKeyDown,           {"B", "b"}, run::Digit},
    {"Command1",  13,         "C",          "",   "Cc",   kNoKeyDown,           {"C", "c"}, run::Digit},
    {"Command1",  14,         "D",          "",   "Dd",   kNoKeyDown,           {"D", "d"}, run::Digit},
    {"Command1",  15,         "E",          "",   "Ee",   kNoKeyDown,           {"E", "e"}, run::Digit},
    {"Command1",  16,         "F",          "",   "Ff",   kNoKeyDown,           {"F", "f"}, run::Digit},
    {"Command3",  0,          "＋",          "",   "+",    kNoKeyDown,           {"+", "＋"}, run::Operator},
    {"Command3",  1,          "－",          "",   "-",    kNoKeyDown,           {"-", "－"}, run::Operator},
    {"Command3",  2,          "×",          "",   "*",    kNoKeyDown,           {"*", "×"}, run::Operator},
    {"Command3",  3,          "÷",          "",   "/",    kNoKeyDown,           {"/", "÷"}, run::Operator},
    {"Command3",  4,          "X^Y",        "^",  "",     kNoKeyDown,           {"^"},      run::Operator},
    // Also Space, Return and the keypad's Enter, as the focused button.
    {"Command2",  kNoIndex,   "＝",          "",   "=",    kPressesFocusedButton, {"=", "＝"}, run::Equals},
    {"Command4",  kNoIndex,   "AC",         "",   "\x1b", kNoKeyDown,           {"AC"},     run::AllClear},
    // "CE", as a bare "C" is the digit.
    {"Command5",  kNoIndex,   "C",          "",   "",     kBackspace | kDelete, {"CE"},     run::ClearEntry},
    {"Command7",  kNoIndex,   "+/-",        "",   "",     kNoKeyDown,           {"+/-"},    run::ToggleSign},
    {"Command6",  kNoIndex,   "√",          "",   "",     kNoKeyDown,           {"sqrt"},   run::SquareRoot},
    {"Command13", 1,          "ln",         "",   "",     kNoKeyDown,           {"ln"},     run::Logarithm},
    {"Command13", 0,          "log",        "",   "",     kNoKeyDown,           {"log"},    run::Logarithm},
    {"Command12", kNoIndex,   "π",          "",   "",     kNoKeyDown,           {"pi"},     run::Pi},
    {"Command8",  0,          "M1C",        "",   "",     kNoKeyDown,           {"M1C"},    run::MemoryClear},
    {"Command9",  0,          "M1R",        "",   "",     kNoKeyDown,           {"M1R"},    run::MemoryRecall},
    {"Command10", 0,          "M1S",        "",   "",     kNoKeyDown,           {"M1S"},    run::MemoryStore},
    {"Command11", 0,          "M1+",        "",   "",     kNoKeyDown,           {"M1+"},    run::MemoryAdd},
    {"Command8",  1,          "M2C",        "",   "",     kNoKeyDown,           {"M2C"},    run::MemoryClear},
    {"Command9",  1,          "M2R",        "",   "",     kNoKeyDown,           {"M2R"},    run::MemoryRecall},
    {"Command10", 1,          "M2S",        "",   "",     kNoKeyDown,           {"M2S"},    run::MemoryStore},
    {"Command11", 1,          "M2+",        "",   "",     kNoKeyDown,           {"M2+"},    run::MemoryAdd},
    // The mode buttons act when they get the focus, which a click gives them.
    {"Option1",   kNoIndex,   "10進",        "",   "",     kNoKeyDown,           {"dec"},    run::Decimal},
    {"Option2",   kNoIndex,   "2進",         "",   "",     kNoKeyDown,           {"bin"},    run::Binary},
    {"Option3",   kNoIndex,   "16進",        "",   "",     kNoKeyDown,           {"hex"},    run::Hex},
});

inline std::span<const KeyRow> KeyTable() { return kKeys; }

consteval bool OnlyEqualsIsPressedAsFocused() {
    for (const KeyRow& key : kKeys) {
        if ((key.keyDown & kPressesFocusedButton) != 0 && key.control != kEqualsKey) return false;
    }
    return true;
}
static_assert(OnlyEqualsIsPressedAsFocused(), "only the focused key is pressed by Space, Return and Enter");

// The caption a control of the window shows for its key; fails to compile
// for a control with no key.
consteval std::string_view DesignCaption(std::string_view control, int index = kNoIndex) {
    for (const KeyRow& key : kKeys) {
        if (key.control == control && key.index == index) return key.caption;
    }
    throw "no such key";
}

// The keys whose symbols the engine writes to the key display and the tape.
enum class KeyKind { Digit, Operator, Equals };
struct Key {
    KeyKind kind;
    int index;  // 0-16 for digits, the operator's place for operators, 0 for "＝"
};

inline Key OperatorKey(Operator op) { return {KeyKind::Operator, static_cast<int>(op)}; }

// What a key writes to the key display and the tape: its row's symbol, or
// its caption ("^" for "X^Y", "＋" for "＋"). Empty for no such key.
std::string_view KeyCaption(Key key);

// The row of a control, or null.
const KeyRow* FindKey(std::string_view control, int index = kNoIndex);
// The row a character presses, or null.
const KeyRow* KeyTyped(char32_t character);

// The digit keys "0"-"9", "." and "A"-"F": what they write is the operand's own echo.
inline bool IsDigitKey(const KeyRow& key) { return key.control == kDigitKeys; }

// Runs the key.
inline Outcome Press(const KeyRow& key, Calculator& calculator) { return key.press(calculator, key.index); }

}  // namespace sorbel
