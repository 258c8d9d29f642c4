// Key-by-key traces: each row is a key sequence from a fresh start and the
// displays (or state) expected after it. Every column of a row is checked.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/engine/engine_fixture.h"


namespace sorbel {
namespace {

// ctest lists each row by its name rather than by its bytes.
template <typename Row>
    requires requires(const Row& r) { r.name; }
// googletest finds this through the namespace of the row types, so it has to stay in the same one.
// The constraint limits it to types with a name member and leaves others to the default printer.
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

// Each key is followed by a space, so more keys can be appended directly, as in Ones(32) + "+ 1
// =". Zero gives an empty string.
std::string Ones(int n) {
    std::string keys;
    for (int i = 0; i < n; ++i) keys += "1 ";
    return keys;
}

// ---- value display, key display, tape, counter ------------------------------

struct DisplayRow {
    // Has to be unique within its table and made of letters, digits and underscores, which is what
    // googletest accepts in the name of a parameterised test.
    const char* name;
    // A std::string, unlike the other columns, because some rows build their keys with Ones().
    std::string keys;
    const char* value;
    const char* key;
    const char* tape;
    const char* counter;
};

// googletest constructs a new object for each row, so no keys, memories or tape carry over from
// one row to the next.
class DisplayTrace : public testing::TestWithParam<DisplayRow>, public EngineFixture {};

TEST_P(DisplayTrace, Displays) {
    const DisplayRow& row = GetParam();
    Press(row.keys);
    // EXPECT rather than ASSERT, so one wrong column does not hide the others.
    EXPECT_EQ(display.Value(), row.value);
    EXPECT_EQ(display.KeyText(), row.key);
    EXPECT_EQ(display.Tape(), row.tape);
    EXPECT_EQ(display.Counter(), row.counter);
}

// A refused key shows Error and E but leaves the tape as it was. Hex takes 8 digits and binary 32,
// both 32 bits wide, so the 9th and the 33rd are refused. A digit after pi or a recalled memory is
// appended to the shown text: 3.14159265359 and 5 give 3.141592653595, while 1E+308 and 0 would
// read 1E+3080, beyond a double. The first operand after an answer sets the counter back to 0, and
// the tape keeps the finished calculation before the bar.
const DisplayRow kDigitEntry[] = {
    {"start_up", "", "", "", "", "0"},
    {"two_digits", "1 2", " 12", "2", "12", "0"},
    {"point_on_empty_entry", ".", " 0", ".", ".", "0"},
    {"point_then_digit_keeps_typed_keys_on_tape", ". 5", " 0.5", "5", ".5", "0"},
    {"second_point_refused", "1 . .", "Error", "E", "1.", "0"},
    {"hex_letter_refused_in_decimal", "A", "Error", "E", "", "0"},
    {"hex_digits", "hex 1 F", "1F hex", "F", "1F", "0"},
    {"hex_lower_case_token_writes_caption", "hex a", "A hex", "A", "A", "0"},
    {"hex_point_refused", "hex .", "Error", "E", "", "0"},
    {"hex_ninth_digit_refused", "hex F F F F F F F F 1", "Error", "E", "FFFFFFFF", "0"},
    {"binary_digits", "bin 1 0 1", "101 dig", "1", "101", "0"},
    {"binary_two_refused", "bin 1 2", "Error", "E", "1", "0"},
    {"binary_33rd_digit_refused", "bin " + Ones(33), "Error", "E", "11111111111111111111111111111111", "0"},
    {"pi_extended_by_digit", "pi 5", " 3.141592653595", "5", " 3.141592653595", "0"},
    {"digit_after_answer_restarts_counter", "1 + 2 = 3", " 3", "3", "1＋2＝ 3  |  3", "0"},
    {"digit_after_operator_keeps_counter", "1 + 2", " 2", "2", "1＋2", "1"},
    {"pi_after_answer_restarts_counter", "1 + 2 = pi", " 3.14159265359", "π", "1＋2＝ 3  |   3.14159265359", "0"},
    {"memory_recall_after_answer_restarts_counter", "1 + 2 = M1S M1R", " 3", "M1", "1＋2＝ 3  |   3", "0"},
    {"decimal_digit_beyond_double_range_refused", "1 0 ^ 3 0 8 = M1S M1R 0", "Error", "E",
     "10^308＝ 1E+308  |   1E+308", "0"},
};
// The prefix becomes part of the full test name, so tables that share DisplayTrace need different
// prefixes but may reuse row names.
INSTANTIATE_TEST_SUITE_P(DigitEntry, DisplayTrace, testing::ValuesIn(kDigitEntry), RowName<DisplayRow>);

// Operators apply from left to right: 2 + 3 * 4 is (2 + 3) * 4 = 20. A pending operation is worked
// out by the next operator or by =, so 5 / 0 fails on either, and the failing key is not counted.
// Hex and binary results round half to even, 7 / 2 = 3.5 giving 4. They may reach FFFFFFFF above
// and -80000000 below; one step further is out of range. Hex writes -1 as FFFFFFFF, whereas binary
// writes a minus sign. The sign belongs to the base: -2^3 is -8, and -8^.5 has no real value.
const DisplayRow kOperators[] = {
    {"operator_after_operand", "1 2 +", "現在値= 12", "＋", "12＋", "1"},
    {"sum", "1 2 + 4 5 =", "Answer =  57", "＝", "12＋45＝ 57  |  ", "2"},
    {"left_to_right_without_precedence", "2 + 3 * 4 =", "Answer =  20", "＝", "2＋3×4＝ 20  |  ", "3"},
    {"equals_without_operator", "7 =", "Answer =  7", "＝", "7＝ 7  |  ", "1"},
    {"subtract_divide", "9 - 3 / 4 =", "Answer =  1.5", "＝", "9－3÷4＝ 1.5  |  ", "3"},
    {"negative_result", "3 - 5 =", "Answer = -2", "＝", "3－5＝-2  |  ", "2"},
    {"hex_sum_with_suffixes", "hex A + 5 =", "Answer = F hex", "＝", "A hex＋5 hex＝F hex  |  ", "2"},
    {"hex_intermediate", "hex 3 9 +", "現在値=39 hex", "＋", "39 hex＋", "1"},
    {"binary_sum", "bin 1 1 1 + 1 =", "Answer = 1000 dig", "＝", "111 dig＋1 dig＝1000 dig  |  ", "2"},
    {"hex_negative_as_twos_complement", "hex 1 - 2 =", "Answer = FFFFFFFF hex", "＝",
     "1 hex－2 hex＝FFFFFFFF hex  |  ", "2"},
    {"binary_negative_with_minus_sign", "bin 1 - 1 1 0 =", "Answer = -101 dig", "＝",
     "1 dig－110 dig＝-101 dig  |  ", "2"},
    {"hex_division_rounds_half_to_even", "hex 7 / 2 =", "Answer = 4 hex", "＝", "7 hex÷2 hex＝4 hex  |  ", "2"},
    {"second_operator_replaces_first", "5 + *", "現在値= 5", "×", "5×", "1"},
    {"operator_replaced_after_minus_sign_keeps_it", "5 + +/- *", "現在値= 5", "×", "5×-", "1"},
    {"minus_sign_kept_through_replacement_negates_operand", "5 + +/- * 3 =", "Answer = -15", "＝",
     "5×-3＝-15  |  ", "2"},
    {"minus_sign_kept_through_replacement_cleared_by_C", "5 + +/- * CE 3 =", "Answer =  15", "＝",
     "5×3＝ 15  |  ", "2"},
    {"power_replaced_by_plus", "5 ^ +", "現在値= 5", "＋", "5＋", "1"},
    {"power_key_shows_caret", "2 ^", "現在値= 2", "^", "2^", "1"},
    {"power", "2 ^ 1 0 =", "Answer =  1024", "＝", "2^10＝ 1024  |  ", "2"},
    {"operator_as_first_key", "+", "Error", "E", "", "0"},
    {"equals_as_first_key", "=", "Error", "E", "  |  ", "0"},
    {"operator_after_minus_alone", "+/- +", "Error", "E", "-", "0"},
    {"divide_by_zero_on_equals", "5 / 0 =", "Error 0で割ることはできません", "E", "5÷0 ERROR  ", "1"},
    {"divide_by_zero_on_operator", "5 / 0 +", "Error 0で割ることはできません", "E", "5÷0 ERROR  ", "1"},
    {"digit_after_division_error_starts_anew", "5 / 0 = 3", " 3", "3", "5÷0 ERROR  3", "0"},
    {"overflow_is_out_of_range", "1 0 ^ 3 0 8 * 1 0 =", "Error 範囲外です", "E", "10^308×10 ERROR  ", "2"},
    {"overflow_on_operator", "1 0 ^ 3 0 9 +", "Error 範囲外です", "E", "10^309 ERROR  ", "1"},
    {"power_without_real_value", "+/- 8 ^ . 5 =", "Error 計算できません", "E", "-8^.5 ERROR  ", "1"},
    {"zero_to_negative_power_out_of_range", "5 = 0 ^ +/- 1 =", "Error 範囲外です", "E",
     "5＝ 5  |  0^-1 ERROR  ", "1"},
    {"hex_result_above_range", "hex F F F F F F F F * 2 =", "Error 範囲外です", "E", "FFFFFFFF hex×2 ERROR  ", "1"},
    {"hex_result_below_range", "hex 0 - 8 0 0 0 0 0 0 0 - 1 =", "Error 範囲外です", "E",
     "0 hex－80000000 hex－1 ERROR  ", "2"},
    {"binary_result_above_range", "bin " + Ones(32) + "+ 1 =", "Error 範囲外です", "E",
     "11111111111111111111111111111111 dig＋1 ERROR  ", "1"},
    {"pi_then_plus_writes_no_suffix", "pi + 1 =", "Answer =  4.14159265359", "＝",
     " 3.14159265359＋1＝ 4.14159265359  |  ", "2"},
    {"power_of_negative_base_to_odd_integer", "+/- 2 ^ 3 =", "Answer = -8", "＝", "-2^3＝-8  |  ", "2"},
    {"power_to_half_exact", "4 ^ . 5 =", "Answer =  2", "＝", "4^.5＝ 2  |  ", "2"},
    {"power_to_smallest_subnormal", "2 ^ +/- 1 0 7 4 =", "Answer =  4.94065645841247E-324", "＝",
     "2^-1074＝ 4.94065645841247E-324  |  ", "2"},
    {"power_below_subnormals_shows_zero", "+/- 1 0 ^ +/- 4 0 1 =", "Answer =  0", "＝", "-10^-401＝ 0  |  ", "2"},
};
// Rows that expect an error on the tape show the last operand without its suffix, as in FFFFFFFF
// hex×2 ERROR: the suffix is written only once the operation has succeeded.
INSTANTIATE_TEST_SUITE_P(Operators, DisplayTrace, testing::ValuesIn(kOperators), RowName<DisplayRow>);

// CE removes the operand but not the operator before it, so 5 + 3 CE 4 = gives 9. A function
// replaces the typed keys on the tape with its sign and the entry text. The two can differ in
// length: .5 is typed as two characters but held as 0.5, and cutting three would take the ＋ as
// well. A second root works on the result, so √16 becomes √ 4, with the space that stands for a
// plus sign. Functions do not raise the counter. The minus sign goes before the digits: a second
// press takes it back, and after a digit it is refused.
const DisplayRow kEntryEditing[] = {
    {"clear_entry", "1 2 3 CE", "Clear", "C", "", "0"},
    {"clear_entry_keeps_pending_operator", "5 + 3 CE 4 =", "Answer =  9", "＝", "5＋4＝ 9  |  ", "2"},
    {"equals_after_cleared_entry_refused", "5 + 3 CE =", "Error", "E", "5＋  |  ", "1"},
    {"clear_entry_after_operator_keeps_operator", "5 + CE", "Clear", "C", "5＋", "1"},
    {"square_root", "1 6 sqrt", " 4", "√", "√16", "0"},
    {"square_root_then_equals", "1 6 sqrt =", "Answer =  4", "＝", "√16＝ 4  |  ", "1"},
    {"square_root_of_second_operand", "2 + 9 sqrt =", "Answer =  5", "＝", "2＋√9＝ 5  |  ", "2"},
    {"square_root_replaces_only_typed_keys", "2 + . 5 sqrt", " 0.707106781186548", "√", "2＋√0.5", "1"},
    {"square_root_twice", "1 6 sqrt sqrt", " 2", "√", "√ 4", "0"},
    {"square_root_of_zero", "0 sqrt", " 0", "√", "√0", "0"},
    {"square_root_of_nothing_refused", "sqrt", "Error", "E", "", "0"},
    {"square_root_of_minus_alone_refused", "+/- sqrt", "Error", "E", "-", "0"},
    {"negative_square_root", "+/- 9 sqrt", "Error 負の平方根です", "E", "-9", "0"},
    {"square_root_refused_in_hex", "hex 9 sqrt", "Error", "E", "9", "0"},
    {"minus_sign_then_digit", "+/- 5 =", "Answer = -5", "＝", "-5＝-5  |  ", "1"},
    {"minus_sign_taken_back", "+/- +/-", "", "+", "", "0"},
    {"minus_sign_after_operator", "3 * +/- 2 =", "Answer = -6", "＝", "3×-2＝-6  |  ", "2"},
    {"negating_typed_value_refused", "5 +/-", "Error", "E", "5", "0"},
    {"minus_sign_refused_in_binary", "bin +/-", "Error", "E", "", "0"},
    {"natural_log_of_zero_refused", "0 ln", "Error", "E", "0", "0"},
    {"natural_log_of_one", "1 ln", " 0", "ln", "ln1", "0"},
    {"common_log", "1 0 log", " 1", "lg", "log10", "0"},
    {"common_log_in_sum", "1 + 1 0 0 log =", "Answer =  3", "＝", "1＋log100＝ 3  |  ", "2"},
    {"log_of_negative_refused", "+/- 2 log", "Error", "E", "-2", "0"},
    {"log_refused_in_binary", "bin 1 ln", "Error", "E", "1", "0"},
    {"pi", "pi", " 3.14159265359", "π", " 3.14159265359", "0"},
    {"pi_in_hex_only_marks_key", "hex pi", "Answer = 0 hex", "E", "", "0"},
    {"pi_after_digit_only_marks_key", "2 pi", " 2", "E", "2", "0"},
    {"all_clear_mid_calculation", "1 + 2 AC", "", "", "", "0"},
    {"all_clear_twice", "1 + 2 = 4 AC AC", "", "", "", "0"},
    {"clear_entry_of_pi", "1 + pi CE", "Clear", "C", "1＋", "1"},
};
INSTANTIATE_TEST_SUITE_P(EntryEditing, DisplayTrace, testing::ValuesIn(kEntryEditing), RowName<DisplayRow>);

// Sums and differences are rounded at the last decimal place the display can
// show of their operands and result, so the operands' binary noise never
// shows; the rest of the arithmetic is left as it is.
const DisplayRow kDecimalSums[] = {
    {"difference_of_close_amounts", "1 . 1 5 - 1 . 1 =", "Answer =  0.05", "＝", "1.15－1.1＝ 0.05  |  ", "2"},
    {"difference_to_the_cent", "1 0 0 . 0 1 - 1 0 0 =", "Answer =  0.01", "＝", "100.01－100＝ 0.01  |  ", "2"},
    {"chained_sum_shown_rounded", "1 2 3 4 . 5 6 + . 0 1 -", "現在値= 1234.57", "－", "1234.56＋.01－", "2"},
    {"chained_difference", "1 2 3 4 . 5 6 + . 0 1 - 1 2 3 4 =", "Answer =  0.57", "＝",
     "1234.56＋.01－1234＝ 0.57  |  ", "3"},
    {"balance_difference", "8 6 2 5 1 . 7 6 - 8 6 2 5 0 . 8 2 =", "Answer =  0.94", "＝",
     "86251.76－86250.82＝ 0.94  |  ", "2"},
    {"negative_difference", "6 4 . 1 7 - 6 4 . 8 1 =", "Answer = -0.64", "＝", "64.17－64.81＝-0.64  |  ", "2"},
    {"product_minus_its_value_is_zero", ". 1 * 3 - . 3 =", "Answer =  0", "＝", ".1×3－.3＝ 0  |  ", "3"},
    {"square_of_root_minus_two_is_zero", "2 sqrt * 2 sqrt - 2 =", "Answer =  0", "＝", "√2×√2－2＝ 0  |  ", "3"},
    {"quotient_times_divisor_unchanged", "1 / 3 * 3 =", "Answer =  1", "＝", "1÷3×3＝ 1  |  ", "3"},
    {"sum_reaching_exponent_form", "9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 + 1 =", "Answer =  1E+15", "＝",
     "999999999999999＋1＝ 1E+15  |  ", "2"},
    // The result's own 15th digit counts too, so a carry is rounded once.
    {"sum_carrying_into_a_new_digit", "9 2 0 0 0 0 0 0 + 1 3 3 2 5 3 9 2 . 4 1 4 4 8 4 4 6 =",
     "Answer =  105325392.414484", "＝", "92000000＋13325392.41448446＝ 105325392.414484  |  ", "2"},
    // Half a unit of the tens, exactly: to the even zero, not up to ten.
    {"difference_of_exact_half_unit_is_zero", "1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 - 9 9 9 9 9 9 9 9 9 9 9 9 9 9 5 =",
     "Answer =  0", "＝", "1000000000000000－999999999999995＝ 0  |  ", "2"},
    {"negative_difference_of_exact_half_unit_is_zero",
     "9 9 9 9 9 9 9 9 9 9 9 9 9 9 5 - 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 =", "Answer =  0", "＝",
     "999999999999995－1000000000000000＝ 0  |  ", "2"},
    // The largest double rounded to 15 digits lies beyond the double range.
    {"sum_rounded_beyond_double_range", "1 0 ^ 3 0 8 * 1 . 7 9 7 6 9 3 1 3 4 8 6 2 3 1 5 5 - 0 =",
     "Error 範囲外です", "E", "10^308×1.7976931348623155－0 ERROR  ", "3"},
    {"negative_sum_rounded_beyond_double_range", "1 0 ^ 3 0 8 * +/- 1 . 7 9 7 6 9 3 1 3 4 8 6 2 3 1 5 5 - 0 =",
     "Error 範囲外です", "E", "10^308×-1.7976931348623155－0 ERROR  ", "3"},
    {"hex_whole_numbers_unchanged", "hex F F F F F F F F - 1 =", "Answer = FFFFFFFE hex", "＝",
     "FFFFFFFF hex－1 hex＝FFFFFFFE hex  |  ", "2"},
};
// In doubles 1.15 - 1.1 is about 0.04999999999999982. Fifteen digits of 1.15 end at the 14th
// decimal, and rounding there gives 0.05. In the same way .1 * 3 leaves about 5.6E-17 over .3,
// which becomes 0. For the carry row, 105325392.41448446 has nine digits before the point, so six
// decimals remain: .414484. Rounding first to the seven decimals of the operand would give
// .4144845, which a second rounding could push up to .414485. In the half-unit rows the 16-digit
// operand shows nothing below the tens, so a difference of 5 lies exactly between 0 and 10.
INSTANTIATE_TEST_SUITE_P(DecimalSums, DisplayTrace, testing::ValuesIn(kDecimalSums), RowName<DisplayRow>);

// The tape keeps exactly what the calculation is made of.
const DisplayRow kTapeTruth[] = {
    {"refused_operator_keeps_minus_sign_for_C", "+/- + CE 5 =", "Answer =  5", "＝", "5＝ 5  |  ", "1"},
    {"refused_operator_keeps_minus_sign", "+/- + 5 =", "Answer = -5", "＝", "-5＝-5  |  ", "1"},
    {"digits_after_empty_recall_keep_suffix", "hex M1R F + 1 =", "Answer = 10 hex", "＝", "F hex＋1 hex＝10 hex  |  ", "2"},
    {"digits_after_cleared_recall_keep_suffix", "hex 1 = M1S AC M1R CE F + 1 =", "Answer = 10 hex", "＝",
     "F hex＋1 hex＝10 hex  |  ", "2"},
    {"digits_after_all_clear_of_recall_keep_suffix", "hex 1 = M1S M1R AC F + 1 =", "Answer = 10 hex", "＝",
     "F hex＋1 hex＝10 hex  |  ", "2"},
};
// In the hex rows M1R either finds an empty memory or its operand is cleared again, so the F that
// follows is a typed operand and needs its own suffix. If the recall were still remembered, F
// would be taken for text that brings its suffix along, and the tape would read F＋1 hex. In the
// first row CE has to take the refused operator's minus sign off the tape as well as out of the
// entry; otherwise the answer 5 would stand behind -5.
INSTANTIATE_TEST_SUITE_P(TapeTruth, DisplayTrace, testing::ValuesIn(kTapeTruth), RowName<DisplayRow>);

// ---- memories ---------------------------------------------------------------

struct MemoryRow {
    const char* name;
    const char* keys;
    const char* value;
    const char* key;
    const char* tape;
    // An empty string means a cleared memory, which differs from a stored zero, shown as a space
    // and 0.
    const char* memory1;
    const char* memory2;
};

class MemoryTrace : public testing::TestWithParam<MemoryRow>, public EngineFixture {};

TEST_P(MemoryTrace, Displays) {
    const MemoryRow& row = GetParam();
    Press(row.keys);
    EXPECT_EQ(display.Value(), row.value);
    EXPECT_EQ(display.KeyText(), row.key);
    EXPECT_EQ(display.Tape(), row.tape);
    // Memory() counts from 0, while the keys count from 1: M1 is index 0 and M2 is index 1.
    EXPECT_EQ(display.Memory(0), row.memory1);
    EXPECT_EQ(display.Memory(1), row.memory2);
}

// M1S and its relatives take the typed operand if there is one, the running result after an
// operator (5 + M2S stores 5), and the last answer when idle. A memory keeps the notation it was
// stored in: 1F hex recalled in decimal mode counts as 31, so adding 1 gives 32, but a decimal
// digit cannot be appended to it. Adding follows the rounding of sums: 1234.56 and -1234 make
// 0.56. A value the mode cannot write, such as 10^10 in hex, or a sum out of range leaves the
// memory as it was.
const MemoryRow kMemories[] = {
    {"store_takes_answer_when_idle", "1 3 5 = M1S", "Answer =  135", "＝", "135＝ 135  |  ", " 135", ""},
    {"add_takes_typed_operand", "1 0 M1+ M1+", " 10", "0", "10", " 20", ""},
    {"store_takes_intermediate_result", "5 + M2S", "現在値= 5", "＋", "5＋", "", " 5"},
    {"store_in_hex", "hex 8 7 M1S", "87 hex", "7", "87", "87 hex", ""},
    {"store_in_binary", "bin 1 0 0 0 0 1 1 1 M2S", "10000111 dig", "1", "10000111", "", "10000111 dig"},
    {"recall_as_second_operand", "1 3 5 = M1S 1 2 + M1R", " 135", "M1", "135＝ 135  |  12＋ 135", " 135", ""},
    {"recalled_operand_in_sum", "1 3 5 = M1S 1 2 + M1R =", "Answer =  147", "＝",
     "135＝ 135  |  12＋ 135＝ 147  |  ", " 135", ""},
    {"hex_memory_recalled_in_decimal", "hex 1 F = M1S dec M1R + 1 =", "Answer =  32", "＝",
     "1F hex＝1F hex  |  1F hex＋1＝ 32  |  ", "1F hex", ""},
    {"digit_after_hex_memory_refused", "hex 1 F = M1S dec M1R 5", "Error", "E", "1F hex＝1F hex  |  1F hex",
     "1F hex", ""},
    {"recall_of_cleared_memory", "M1R", "", "M1", "", "", ""},
    {"recall_with_operand_typed", "1 M1R", " 1", "E", "1", "", ""},
    {"clear", "5 M1S M2S M1C", " 5", "5", "5", "", " 5"},
    {"mode_change_keeps_memory_text", "1 3 5 = M1S hex", "Answer = 87 hex", "＝", "135＝ 135  |  ", " 135", ""},
    {"add_beyond_hex_range_keeps_memory", "hex F F F F F F F F M1S M1+", "Error 範囲外です", "E", "FFFFFFFF",
     "FFFFFFFF hex", ""},
    {"store_of_value_hex_cannot_write", "1 0 ^ 1 0 = M1S hex M2S", "Error 範囲外です", "E",
     "10^10＝ 10000000000  |  ", " 10000000000", ""},
    {"add_rounds_like_a_sum", "1 2 3 4 . 5 6 M1S AC +/- 1 2 3 4 M1+", "-1234", "4", "-1234", " 0.56", ""},
    {"add_beyond_double_range_keeps_memory", "1 0 ^ 3 0 8 = M1S M1+", "Error 範囲外です", "E",
     "10^308＝ 1E+308  |  ", " 1E+308", ""},
};
INSTANTIATE_TEST_SUITE_P(Memories, MemoryTrace, testing::ValuesIn(kMemories), RowName<MemoryRow>);

// ---- number mode ------------------------------------------------------------

struct ModeRow {
    const char* name;
    const char* keys;
    const char* value;
    const char* key;
    // Compared with the engine's own state, separately from the button, so a refused change that
    // left the two disagreeing would fail.
    Radix radix;
    Radix marked;  // the option button shown selected
};

class ModeTrace : public testing::TestWithParam<ModeRow>, public EngineFixture {};

TEST_P(ModeTrace, Displays) {
    const ModeRow& row = GetParam();
    Press(row.keys);
    EXPECT_EQ(display.Value(), row.value);
    EXPECT_EQ(display.KeyText(), row.key);
    EXPECT_EQ(State().Radix, row.radix);
    EXPECT_EQ(display.SelectedRadix(), row.marked);
}

// The mode changes only while no operand is typed and no operator is pending; otherwise all
// displays stay as they are. A change writes the last answer again in the new notation, 135
// becoming 10000111 and then 87, and leaves the key display alone. An answer that does not fit,
// such as 10^10 in hex, shows the range error, but the mode has changed by then. Binary rounds 5 /
// 2 = 2.5 to the even 2, written 10.
const ModeRow kModes[] = {
    {"hex_at_start_up", "hex", "Answer = 0 hex", "", Radix::Hexadecimal, Radix::Hexadecimal},
    {"answer_in_binary", "1 3 5 = bin", "Answer = 10000111 dig", "＝", Radix::Binary, Radix::Binary},
    {"answer_in_binary_then_hex", "1 3 5 = bin hex", "Answer = 87 hex", "＝", Radix::Hexadecimal, Radix::Hexadecimal},
    {"answer_back_in_decimal", "1 3 5 = bin hex dec", "Answer =  135", "＝", Radix::Decimal, Radix::Decimal},
    {"same_mode_shows_answer_again", "1 3 5 = dec", "Answer =  135", "＝", Radix::Decimal, Radix::Decimal},
    {"refused_with_operand_typed", "5 hex", " 5", "5", Radix::Decimal, Radix::Decimal},
    {"refused_with_operator_pending", "5 + bin", "現在値= 5", "＋", Radix::Decimal, Radix::Decimal},
    {"negative_answer_in_hex", "3 - 4 = hex", "Answer = FFFFFFFF hex", "＝", Radix::Hexadecimal, Radix::Hexadecimal},
    {"answer_beyond_hex_still_changes_mode", "1 0 ^ 1 0 = hex", "Error 範囲外です", "E", Radix::Hexadecimal, Radix::Hexadecimal},
    {"fraction_in_binary_rounds", "5 / 2 = bin", "Answer = 10 dig", "＝", Radix::Binary, Radix::Binary},
};
INSTANTIATE_TEST_SUITE_P(Modes, ModeTrace, testing::ValuesIn(kModes), RowName<ModeRow>);

// ---- state --------------------------------------------------------------------

struct StateRow {
    const char* name;
    const char* keys;
    // The entry as text, including the leading space of a recalled or computed value and a lone
    // minus sign.
    const char* entry;
    // Empty when no operator waits for its second operand.
    std::optional<Operator> pending;
    bool recalled;
    // After = this is 0 and the result is in answer; after an operator it holds the running
    // result.
    double current;
    double answer;
};

class StateTrace : public testing::TestWithParam<StateRow>, public EngineFixture {};

TEST_P(StateTrace, State) {
    const StateRow& row = GetParam();
    Press(row.keys);
    EXPECT_EQ(State().EntryText, row.entry);
    EXPECT_EQ(State().PendingOperator, row.pending);
    EXPECT_EQ(State().RecalledFlag, row.recalled);
    // A plain comparison would take -0.0 and 0.0 for the same value, and several rows differ in
    // just that sign.
    EXPECT_TRUE(SameDouble(State().CurrentValue, row.current));
    EXPECT_TRUE(SameDouble(State().Answer, row.answer));
}

// Errors and refused keys leave the last answer alone: 7 is still there after 5 / 0. CE empties
// the entry text but not the current value, so 3 remains after 5 + 3 CE. 63^9 is
// 15633814156853823; doubles of that size are 2 apart, so it lies midway and goes to the neighbour
// with the even significand, ...824. The common log is a quotient of two rounded logarithms, hence
// 2.9999999999999996 for 1000, although the display shows 3. Values in hexadecimal floating form
// give the expected bits exactly, with no decimal conversion in between.
const StateRow kStates[] = {
    {"start_up", "", "", std::nullopt, false, 0, 0},
    {"point_on_empty_entry", ".", "0.", std::nullopt, false, 0, 0},
    {"point_after_minus", "+/- .", "-0.", std::nullopt, false, -0.0, 0},
    {"refused_point_restores_entry", "1 . .", "1.", std::nullopt, false, 1, 0},
    {"pi_is_recalled", "pi", " 3.14159265359", std::nullopt, true, 3.14159265359, 0},
    {"operator_clears_recalled", "pi +", "", Operator::Add, false, 3.14159265359, 0},
    {"replaced_operator_pending", "5 + *", "", Operator::Multiply, false, 5, 0},
    {"replaced_operator_keeps_minus_sign_entry", "5 + +/- *", "-", Operator::Multiply, false, 5, 0},
    {"minus_zero_entry_keeps_its_sign", "+/- 0", "-0", std::nullopt, false, -0.0, 0},
    {"minus_zero_answer_keeps_its_sign", "+/- 0 =", "", std::nullopt, false, 0, -0.0},
    {"power_pending", "5 ^", "", Operator::Power, false, 5, 0},
    {"square_root_entry_text", "1 6 sqrt", " 4", std::nullopt, false, 4, 0},
    {"hex_four_digits_non_negative", "hex F F F F", "FFFF", std::nullopt, false, 65535, 0},
    {"hex_eight_digits_non_negative", "hex F F F F F F F F", "FFFFFFFF", std::nullopt, false, 4294967295.0, 0},
    {"answer_kept_after_equals", "1 2 + 4 5 =", "", std::nullopt, false, 0, 57},
    {"division_by_zero_keeps_answer", "7 = 5 / 0 =", "", std::nullopt, false, 0, 7},
    {"out_of_range_keeps_answer", "7 = 1 0 ^ 3 0 9 =", "", std::nullopt, false, 0, 7},
    {"refused_equals_keeps_answer", "7 = =", "", std::nullopt, false, 0, 7},
    {"memory_recall_sets_value", "4 2 M1S AC M1R", " 42", std::nullopt, true, 42, 0},
    {"all_clear_keeps_answer", "1 2 = AC", "", std::nullopt, false, 0, 12},
    {"clear_entry_keeps_value", "5 + 3 CE", "", Operator::Add, false, 3, 0},
    {"sum_rounding_to_zero_is_plus_zero", ". 1 * 3 - . 3 =", "", std::nullopt, false, 0, 0.0},
    {"negative_zeros_sum_to_plus_zero", "+/- 0 + +/- 0 =", "", std::nullopt, false, 0, 0.0},
    {"difference_stored_rounded", "1 . 1 5 - 1 . 1 =", "", std::nullopt, false, 0, 0.05},
    {"empty_recall_is_not_recalled", "M1R", "", std::nullopt, false, 0, 0},
    {"clear_entry_ends_recalled", "pi CE", "", std::nullopt, false, 3.14159265359, 0},
    // Powers and logarithms are correctly rounded, the same bits on every
    // system; glibc's own pow and log round most of these the other way.
    {"power_halfway_between_doubles_goes_to_even", "6 3 ^ 9 =", "", std::nullopt, false, 0, 15633814156853824.0},
    {"power_with_fraction_correctly_rounded", "1 5 ^ 3 . 5 =", "", std::nullopt, false, 0, 0x1.987a8ce394908p+13},
    {"power_of_ten_is_nearest_double", "1 0 ^ 2 3 =", "", std::nullopt, false, 0, 1e23},
    // Another C runtime's pow gave the double below.
    {"power_in_a_long_sequence_correctly_rounded", "B AC ^ 1 0 pi 2 M2R + hex . A C ^ 8 M2R E M2+ 5 M2R *", "",
     Operator::Multiply, false, 0x1.1d4397e9bed68p+567, 0},
    {"power_to_smallest_subnormal", "2 ^ +/- 1 0 7 4 =", "", std::nullopt, false, 0, 0x1p-1074},
    {"power_below_subnormals_keeps_its_sign", "+/- 1 0 ^ +/- 4 0 1 =", "", std::nullopt, false, 0, -0.0},
    {"minus_zero_cubed_keeps_its_sign", "+/- 0 ^ 3 =", "", std::nullopt, false, 0, -0.0},
    {"natural_log_correctly_rounded", "9 1 7 0 ln", " 9.12369256525051", std::nullopt, false,
     0x1.23f54a1c504c1p+3, 0},
    {"natural_log_of_fraction_correctly_rounded", "1 . 3 6 6 ln", " 0.311886761148598", std::nullopt, false,
     0x1.3f5f3e3cc11ebp-2, 0},
    {"common_log_is_ln_over_ln_10", "9 1 7 0 log", " 3.96236933567002", std::nullopt, false, 3.9623693356700205, 0},
    {"common_log_of_thousand_stays_below_three", "1 0 0 0 log", " 3", std::nullopt, false, 2.9999999999999996, 0},
};
// This table reads the engine's state and not the displays, so it catches what fifteen digits
// hide, such as the last bits of a power or the sign of a zero.
INSTANTIATE_TEST_SUITE_P(States, StateTrace, testing::ValuesIn(kStates), RowName<StateRow>);

// ---- cases that need more than a key sequence ---------------------------------

TEST(EngineEdges, CounterStopsAtLargest16BitCount) {
    EngineFixture f;
    f.Press("1");
    // 40000 operators go well past 32767, the largest signed 16-bit number, where a wrapping
    // counter would turn negative.
    for (int i = 0; i < 40000; ++i) f.Press("+ 1");
    EXPECT_EQ(f.State().OperationCount, 32767);
    EXPECT_EQ(f.display.Counter(), "32767");
    // One more counted key at the limit; the counter holds while the sum goes on: 1 + 40000 =
    // 40001.
    f.Press("=");
    EXPECT_EQ(f.display.Counter(), "32767");
    EXPECT_EQ(f.display.Value(), "Answer =  40001");
}

TEST(EngineEdges, ClearEntryOnTapeShorterThanEntryEmptiesTape) {
    // The tape is a text box the user can edit; the engine takes it as it finds it.
    EngineFixture f;
    f.Press("1 + 2 3");
    // The tape is now "1", one character, while the entry "23" has two, so CE cannot cut the
    // entry's length off the end.
    f.display.ShortenTape(3);  // the user deleted "＋23"
    f.Press("CE");
    EXPECT_EQ(f.display.Value(), "Program Error");
    EXPECT_EQ(f.display.KeyText(), "C");
    EXPECT_EQ(f.display.Tape(), "");
    // The entry is cleared even though the tape did not match it, so the next digit starts a new
    // operand.
    EXPECT_EQ(f.State().EntryText, "");
}

TEST(EngineEdges, EditingOnEmptiedTapeNeverUnderflows) {
    EngineFixture f;
    f.Press("5 +");
    f.display.ClearTape();
    // With the tape empty, * has no ＋ to take off before it writes ×. The two sign keys then add a
    // minus and remove it, and sqrt exchanges the 9 for √9, so the tape holds just what was
    // written after it was emptied.
    f.Press("* +/- +/- 9 sqrt");
    EXPECT_EQ(f.display.Tape(), "×√9");
    EXPECT_EQ(f.display.Value(), " 3");
}

// The program always starts its calculator, but one used before that must
// still take every key without throwing or crashing.
TEST(EngineEdges, ACalculatorNeverStartedTakesEveryKey) {
    // Each key gets a turn as the very first one, since that is the key that meets the untouched
    // state.
    for (const std::string& first : AllKeyTokens()) {
        // Declared before the calculator, which is given a reference to it, so it is destroyed
        // after it. Both are new in each round.
        RecordingDisplay display;
        Calculator never_started(display);
        // After the first key, the same calculator takes the full set of keys and then a sequence
        // with a replaced operator, a minus sign, a power and two equals signs, so later keys also
        // run on whatever state the earlier ones left. The message names the first key, which is
        // what tells one round from another.
        EXPECT_NO_THROW({
            ApplyKeyToken(never_started, first);
            for (const std::string& key : AllKeyTokens()) ApplyKeyToken(never_started, key);
            for (const std::string& key : SplitKeyTokens("5 + * 3 = +/- - 2 ^ 2 =")) ApplyKeyToken(never_started, key);
        }) << "starting with " << first;
    }
}

}  // namespace
}  // namespace sorbel
