// Every row of the key table does what its caption says: one trace per row,
// with the row pressed between two key sequences, and no row left out.
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/key_table.h"
#include "tests/engine/engine_fixture.h"

namespace sorbel {
namespace {

// ctest lists each row by its name rather than by its bytes.
template <typename Row>
    requires requires(const Row& r) { r.name; }
// Presses each key of the key table on a newly started calculator and compares five texts of its
// display. A row of kKeyRows finds its key by control and index; the test presses the keys before
// it, then the table's own row, then the keys after it, so the table entry itself is exercised and
// not a key token. GoogleTest makes one test from each row, named by RowName and printed through
// PrintTo. The last test compares the keys of both tables, so a key added to one of them alone
// fails.
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

// Control and index together identify the key. The name becomes part of the GoogleTest name, so it
// must be unique among the rows and hold just letters, digits and underscores.
struct KeyRowCase {
    const char* name;
    const char* control;
    int index;
    // Tokens separated by spaces, as the fixture's Press splits them; an empty string presses
    // nothing.
    const char* before;  // keys pressed first
    const char* after;   // keys pressed after the row's own key
    // This and the four fields below are compared as whole texts, so leading spaces and full-width
    // signs count; an empty string means that part of the display must be blank.
    const char* value;
    const char* key;
    const char* tape;
    const char* memory1;
    const char* memory2;
};

// Stands in the index column for a control that has no index, and is handed to FindKey as it is.
constexpr int kOne = kNoIndex;

// The keys before are chosen so that the key's effect can be seen. The recall rows press AC first,
// so the 5 shown must come from the memory; the clear rows fill both memories, so clearing the
// wrong one shows; the add rows store 5 and add the displayed 5, giving 10. The decimal row goes
// to hexadecimal first, so that there is a mode to leave.
const KeyRowCase kKeyRows[] = {
    {"digit_0", "Command1", 0, "", "", " 0", "0", "0", "", ""},
    {"digit_1", "Command1", 1, "", "", " 1", "1", "1", "", ""},
    {"digit_2", "Command1", 2, "", "", " 2", "2", "2", "", ""},
    {"digit_3", "Command1", 3, "", "", " 3", "3", "3", "", ""},
    {"digit_4", "Command1", 4, "", "", " 4", "4", "4", "", ""},
    {"digit_5", "Command1", 5, "", "", " 5", "5", "5", "", ""},
    {"digit_6", "Command1", 6, "", "", " 6", "6", "6", "", ""},
    {"digit_7", "Command1", 7, "", "", " 7", "7", "7", "", ""},
    {"digit_8", "Command1", 8, "", "", " 8", "8", "8", "", ""},
    {"digit_9", "Command1", 9, "", "", " 9", "9", "9", "", ""},
    {"point", "Command1", 10, "1", "5", " 1.5", "5", "1.5", "", ""},
    {"hex_A", "Command1", 11, "hex", "", "A hex", "A", "A", "", ""},
    {"hex_B", "Command1", 12, "hex", "", "B hex", "B", "B", "", ""},
    {"hex_C", "Command1", 13, "hex", "", "C hex", "C", "C", "", ""},
    {"hex_D", "Command1", 14, "hex", "", "D hex", "D", "D", "", ""},
    {"hex_E", "Command1", 15, "hex", "", "E hex", "E", "E", "", ""},
    {"hex_F", "Command1", 16, "hex", "", "F hex", "F", "F", "", ""},
    {"add", "Command3", 0, "8", "2 =", "Answer =  10", "＝", "8＋2＝ 10  |  ", "", ""},
    {"subtract", "Command3", 1, "8", "2 =", "Answer =  6", "＝", "8－2＝ 6  |  ", "", ""},
    {"multiply", "Command3", 2, "8", "2 =", "Answer =  16", "＝", "8×2＝ 16  |  ", "", ""},
    {"divide", "Command3", 3, "8", "2 =", "Answer =  4", "＝", "8÷2＝ 4  |  ", "", ""},
    {"power", "Command3", 4, "8", "2 =", "Answer =  64", "＝", "8^2＝ 64  |  ", "", ""},
    {"equals", "Command2", kOne, "8 + 2", "", "Answer =  10", "＝", "8＋2＝ 10  |  ", "", ""},
    {"all_clear", "Command4", kOne, "8 + 2", "", "", "", "", "", ""},
    {"clear_entry", "Command5", kOne, "8 + 2 3", "", "Clear", "C", "8＋", "", ""},
    {"minus_sign", "Command7", kOne, "", "5 =", "Answer = -5", "＝", "-5＝-5  |  ", "", ""},
    {"square_root", "Command6", kOne, "1 6", "", " 4", "√", "√16", "", ""},
    {"natural_log", "Command13", 1, "1", "", " 0", "ln", "ln1", "", ""},
    {"common_log", "Command13", 0, "1 0 0", "", " 2", "lg", "log100", "", ""},
    {"pi", "Command12", kOne, "", "", " 3.14159265359", "π", " 3.14159265359", "", ""},
    {"memory1_clear", "Command8", 0, "5 M1S M2S", "", " 5", "5", "5", "", " 5"},
    {"memory1_recall", "Command9", 0, "5 M1S AC", "", " 5", "M1", " 5", " 5", ""},
    {"memory1_store", "Command10", 0, "5 M1S", "", " 5", "5", "5", " 5", ""},
    {"memory1_add", "Command11", 0, "5 M1S", "", " 5", "5", "5", " 10", ""},
    {"memory2_clear", "Command8", 1, "5 M1S M2S", "", " 5", "5", "5", " 5", ""},
    {"memory2_recall", "Command9", 1, "5 M2S AC", "", " 5", "M2", " 5", "", " 5"},
    {"memory2_store", "Command10", 1, "5 M2S", "", " 5", "5", "5", "", " 5"},
    {"memory2_add", "Command11", 1, "5 M2S", "", " 5", "5", "5", "", " 10"},
    {"decimal", "Option1", kOne, "5 = hex", "", "Answer =  5", "＝", "5＝ 5  |  ", "", ""},
    {"binary", "Option2", kOne, "5 =", "", "Answer = 101 dig", "＝", "5＝ 5  |  ", "", ""},
    {"hexadecimal", "Option3", kOne, "1 2 =", "", "Answer = C hex", "＝", "12＝ 12  |  ", "", ""},
};

// TestWithParam brings the row, EngineFixture the calculator, its display and Press. GoogleTest
// builds a new object for each row, so no entry, mode or memory carries over to the next.
class KeyTableRow : public testing::TestWithParam<KeyRowCase>, public EngineFixture {};

TEST_P(KeyTableRow, DoesWhatItsCaptionSays) {
    const KeyRowCase& c = GetParam();
    const KeyRow* row = FindKey(c.control, c.index);
    // An ASSERT, since the pointer is dereferenced below.
    ASSERT_NE(row, nullptr);
    Press(c.before);
    // The namespace must be spelled out: the fixture's own Press, which takes a string of tokens,
    // hides the function that presses a table row.
    sorbel::Press(*row, calculator);
    Press(c.after);
    EXPECT_EQ(display.Value(), c.value);
    EXPECT_EQ(display.KeyText(), c.key);
    EXPECT_EQ(display.Tape(), c.tape);
    EXPECT_EQ(display.Memory(0), c.memory1);
    EXPECT_EQ(display.Memory(1), c.memory2);
}

INSTANTIATE_TEST_SUITE_P(EveryKey, KeyTableRow, testing::ValuesIn(kKeyRows), RowName<KeyRowCase>);

TEST(KeyTable, EveryRowHasItsCase) {
    // Pairs hold std::string, so controls compare by their characters and not by the address of a
    // literal. Being sets, they ignore the order of the two tables.
    std::set<std::pair<std::string, int>> rows, cases;
    for (const KeyRow& row : KeyTable()) rows.emplace(row.control, row.index);
    for (const KeyRowCase& c : kKeyRows) cases.emplace(c.control, c.index);
    EXPECT_EQ(rows, cases);
    // Sets drop duplicates, so a key listed twice in one table would pass the comparison above;
    // the counts would then differ.
    EXPECT_EQ(KeyTable().size(), std::size(kKeyRows));
}

}  // namespace
}  // namespace sorbel
