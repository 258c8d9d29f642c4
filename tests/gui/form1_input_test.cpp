// Form1's input routing: clicks, typed characters, the focus rule, the copy
// command, memories and number modes, all through real widgets.
#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QScrollBar>
#include <array>
#include <clocale>
#include <utility>

#include "tests/gui/gui_test_support.h"
#include "toolkit/controls.h"
#include "toolkit/long_line_box.h"

using sorbel::Form1;
using sorbel::test::Control;
using sorbel::test::Displays;
using sorbel::test::EngineDisplays;
using sorbel::test::OpenForm1;
using sorbel::toolkit::LongLineBox;
using sorbel::toolkit::OptionButton;

namespace {

// Clicks where a user would: on the tape that is its viewport.
void ClickOn(QWidget* widget) {
    // The cast gives null for any other widget, which is then clicked itself. Without a position,
    // QTest::mouseClick aims at the widget's centre.
    if (auto* tape = qobject_cast<LongLineBox*>(widget)) widget = tape->viewport();
    QTest::mouseClick(widget, Qt::LeftButton);
}

// The name must be that of a control in the window, as the lookup is not checked here; memoryKeys
// looks a step up before passing it on.
void Click(const Form1& form, const QString& name) { ClickOn(form.findChild<QWidget*>(name)); }

// Typed keys are sent to this button because it is where the window keeps the keyboard focus.
QWidget* Equals(const Form1& form) { return Control(form, "Command2"); }

// Where a press on `name` lands: the tape's text is in its viewport, and its
// scroll bar is a part of it with no name of its own.
QWidget* PressTarget(const Form1& form, const QString& name) {
    if (name == QStringLiteral("Text1 scroll bar")) return Control<LongLineBox>(form, "Text1")->horizontalScrollBar();
    QWidget* widget = form.findChild<QWidget*>(name);
    if (auto* tape = qobject_cast<LongLineBox*>(widget)) return tape->viewport();
    // An unknown name comes back as null, which focusReturnsAfterEveryClick checks before it
    // presses.
    return widget;
}

}  // namespace

// Drives the calculator with simulated keys and mouse buttons and reads the results back from its
// widgets. Most slots open a fresh window, send characters to the "＝" button, click other controls
// by name, and then compare displays, tape, selection or mode. Some also compare the window with
// EngineDisplays, given the same characters, so that routing errors show up as differences from
// the engine. A rule running through the tests is that the focus ends on "＝", since the next typed
// key depends on it. Slots ending in _data supply the rows for the slot of the same name.
class Form1InputTest : public QObject {
    Q_OBJECT
private slots:
    void typingMatchesClicking_data();
    void typingMatchesClicking();
    void numericKeypadTypesTheSame();
    void sumsShowNoBinaryNoise_data();
    void sumsShowNoBinaryNoise();
    void editingKeys_data();
    void editingKeys();
    void lowerCaseHexDigits();
    void focusReturnsAfterEveryClick_data();
    void focusReturnsAfterEveryClick();
    void tabLeavesTheFocusOnEquals();
    void copiesExactlyTheSelection();
    void dragSelectsAndHandsTheFocusBack();
    void aSelectionNeverCoversWhatComesAfterIt_data();
    void aSelectionNeverCoversWhatComesAfterIt();
    void modeChangeByClick_data();
    void modeChangeByClick();
    void refusedModeHandsTheKeyboardBack_data();
    void refusedModeHandsTheKeyboardBack();
    void memoryKeys_data();
    void memoryKeys();
    void keyDisplaySizesItselfToItsText();
    void displaysAreReadable();
    void decimalCommaLocaleChangesNothing();
};

void Form1InputTest::typingMatchesClicking_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("keypad");  // typed on the numeric keypad
    QTest::addColumn<int>("finish");   // a key pressed after the characters: Qt::Key, or 0
    QTest::addColumn<QStringList>("clicked");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("tape");
    // The key everyone ends a sum with presses "＝", as Space does.
    const QStringList onePlusTwo{"Command1_1", "Command3_0", "Command1_2", "Command2"};
    const QString three = QStringLiteral("Answer =  3");
    const QString threeTape = QStringLiteral("1＋2＝ 3  |  ");
    QTest::newRow("1+2 Return") << "1+2" << false << int(Qt::Key_Return) << onePlusTwo << three << threeTape;
    QTest::newRow("1+2 on the keypad, its Enter") << "1+2" << true << int(Qt::Key_Enter) << onePlusTwo << three
                                                  << threeTape;
    QTest::newRow("1+2 Space") << "1+2" << false << int(Qt::Key_Space) << onePlusTwo << three << threeTape;
    // The second "＝" finds nothing typed: the value display turns to "Error", and the tape gets
    // another separator behind the finished sum, which stays.
    QTest::newRow("1+2=, Return again") << "1+2=" << false << int(Qt::Key_Return)
                                        << (QStringList(onePlusTwo) << "Command2") << "Error"
                                        << "1＋2＝ 3  |    |  ";
    // Command1 is indexed by digit, with 10 for the point; Command3 is ＋, －, × and ÷ at 0 to 3.
    // The clicked list must spell out the same keys as the typed text.
    QTest::newRow("12+45=") << "12+45=" << false << 0 << QStringList{"Command1_1", "Command1_2", "Command3_0", "Command1_4", "Command1_5", "Command2"}
                            << "Answer =  57" << "12＋45＝ 57  |  ";
    // Operators work strictly from left to right: 7×3 is 21, less 1 is 20, divided by 4 is 5. With
    // the usual precedence it would be 20.75.
    QTest::newRow("7*3-1/4=") << "7*3-1/4=" << false << 0 << QStringList{"Command1_7", "Command3_2", "Command1_3", "Command3_1", "Command1_1", "Command3_3", "Command1_4", "Command2"}
                              << "Answer =  5" << "7×3－1÷4＝ 5  |  ";
    QTest::newRow("1.5*2=") << "1.5*2=" << false << 0 << QStringList{"Command1_1", "Command1_10", "Command1_5", "Command3_2", "Command1_2", "Command2"}
                            << "Answer =  3" << "1.5×2＝ 3  |  ";
    // A failed sum ends in "ERROR" and two spaces on the tape, without the bar that follows an
    // answer.
    QTest::newRow("9/0=") << "9/0=" << false << 0 << QStringList{"Command1_9", "Command3_3", "Command1_0", "Command2"}
                          << "Error 0で割ることはできません" << "9÷0 ERROR  ";
    // In binary floating point this difference comes out slightly below 0.05, so the row also
    // proves that the display rounds such noise away.
    QTest::newRow("1.15-1.1=") << "1.15-1.1=" << false << 0 << QStringList{"Command1_1", "Command1_10", "Command1_1", "Command1_5", "Command3_1", "Command1_1", "Command1_10", "Command1_1", "Command2"}
                               << "Answer =  0.05" << "1.15－1.1＝ 0.05  |  ";
    // The second point is refused: the value display shows "Error", but the tape keeps the "1."
    // typed so far.
    QTest::newRow("1..") << "1.." << false << 0 << QStringList{"Command1_1", "Command1_10", "Command1_10"} << "Error" << "1.";
}

void Form1InputTest::typingMatchesClicking() {
    QFETCH(QString, typed);
    QFETCH(bool, keypad);
    QFETCH(int, finish);
    QFETCH(QStringList, clicked);
    QFETCH(QString, value);
    QFETCH(QString, tape);
    auto byKeys = OpenForm1();
    QVERIFY(byKeys);
    const Qt::KeyboardModifiers modifiers = keypad ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClicks(Equals(*byKeys), typed, modifiers);
    // Zero stands for no finishing key. The modifier goes along, so the keypad row presses the
    // keypad's own Enter.
    if (finish != 0) QTest::keyClick(Equals(*byKeys), static_cast<Qt::Key>(finish), modifiers);
    auto byMouse = OpenForm1();
    QVERIFY(byMouse);
    for (const QString& name : clicked) Click(*byMouse, name);
    // The two windows get the same input by different routes, so every display must agree, not
    // just the answer.
    QCOMPARE(Displays(*byKeys), Displays(*byMouse));
    // EngineDisplays takes characters only, so a finishing key is written as the "=" it presses:
    // "1+2" with Return is compared with "1+2=".
    QCOMPARE(Displays(*byKeys), EngineDisplays(finish != 0 ? typed + QLatin1Char('=') : typed));
    // Literal results are compared as well, since the two windows and the engine could agree on a
    // wrong one. In the list from Displays, 0 is the value display and 3 the tape.
    QCOMPARE(Displays(*byKeys).value(0), value);
    QCOMPARE(Displays(*byKeys).value(3), tape);
}

void Form1InputTest::numericKeypadTypesTheSame() {
    auto form = OpenForm1();
    QVERIFY(form);
    for (const Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_Plus, Qt::Key_4, Qt::Key_5, Qt::Key_Asterisk, Qt::Key_2,
                              Qt::Key_Minus, Qt::Key_Period, Qt::Key_5, Qt::Key_Slash, Qt::Key_2}) {
        // Each key is sent by its code with the keypad modifier, point and operators included, and
        // must act as the same character from the main keys does.
        QTest::keyClick(Equals(*form), key, Qt::KeypadModifier);
    }
    QTest::keyClick(Equals(*form), Qt::Key_Equal);
    QCOMPARE(Displays(*form), EngineDisplays(QStringLiteral("12+45*2-.5/2=")));
    // Worked from left to right: 12+45 is 57, times 2 is 114, less .5 is 113.5, and half of that
    // is 56.75.
    QCOMPARE(Displays(*form).value(0), QStringLiteral("Answer =  56.75"));
}

void Form1InputTest::sumsShowNoBinaryNoise_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("value");
    QTest::newRow("1.15-1.1=") << "1.15-1.1=" << "Answer =  0.05";
    QTest::newRow("100.01-100=") << "100.01-100=" << "Answer =  0.01";
    // Ending in an operator leaves the sum open, so the running value is shown under its own
    // caption; intermediate results must be free of noise too.
    QTest::newRow("1234.56+0.01-") << "1234.56+0.01-" << "現在値= 1234.57";
    QTest::newRow("1234.56+0.01-1234=") << "1234.56+0.01-1234=" << "Answer =  0.57";
    QTest::newRow("86251.76-86250.82=") << "86251.76-86250.82=" << "Answer =  0.94";
    // The minus sign takes the place of the space that stands before a positive number, so there
    // is one space less after the "=".
    QTest::newRow("64.17-64.81=") << "64.17-64.81=" << "Answer = -0.64";
    // In doubles, .1*3 is not quite .3 and the difference is about 5.6E-17; it has to show as
    // plain 0.
    QTest::newRow(".1*3-.3=") << ".1*3-.3=" << "Answer =  0";
    // The rounded display of 1/3 must not feed back into the sum in a way that yields 0.999...
    // here.
    QTest::newRow("1/3*3=") << "1/3*3=" << "Answer =  1";
    // The sum has sixteen digits, one more than the operand typed, and is shown with an exponent.
    QTest::newRow("999999999999999+1=") << "999999999999999+1=" << "Answer =  1E+15";
}

void Form1InputTest::sumsShowNoBinaryNoise() {
    QFETCH(QString, typed);
    QFETCH(QString, value);
    auto form = OpenForm1();
    QVERIFY(form);
    QTest::keyClicks(Equals(*form), typed);
    QCOMPARE(Control<QLabel>(*form, "Label1")->text(), value);
}

void Form1InputTest::editingKeys_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("shown");  // value, key display, counter, tape
    QTest::newRow("Esc is all clear") << "12+3" << int{Qt::Key_Escape} << QStringList{"", "", "0", ""};
    // Only the entry goes: the 12, its operator and the count of 1 remain, so the sum can go on
    // with a new operand.
    QTest::newRow("Backspace clears the entry") << "12+3" << int{Qt::Key_Backspace} << QStringList{"Clear", "C", "1", "12＋"};
    QTest::newRow("Delete clears the entry") << "12+3" << int{Qt::Key_Delete} << QStringList{"Clear", "C", "1", "12＋"};
    QTest::newRow("x does nothing") << "12+3" << int{Qt::Key_X} << QStringList{" 3", "3", "1", "12＋3"};
    QTest::newRow("% does nothing") << "12+3" << int{Qt::Key_Percent} << QStringList{" 3", "3", "1", "12＋3"};
    // Typing the character does nothing, although "^" is the symbol the engine writes for the
    // power key; that key is reached by clicking.
    QTest::newRow("^ does nothing") << "12+3" << int{Qt::Key_AsciiCircum} << QStringList{" 3", "3", "1", "12＋3"};
    QTest::newRow("G is no digit") << "12+3" << int{Qt::Key_G} << QStringList{" 3", "3", "1", "12＋3"};
}

void Form1InputTest::editingKeys() {
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QStringList, shown);
    auto form = OpenForm1();
    QVERIFY(form);
    QTest::keyClicks(Equals(*form), typed);
    QTest::keyClick(Equals(*form), static_cast<Qt::Key>(key));
    // The first four entries are compared; the two memory displays behind them are not part of
    // this table.
    QCOMPARE(Displays(*form).mid(0, 4), shown);
    QCOMPARE(QApplication::focusWidget(), Equals(*form));
}

void Form1InputTest::lowerCaseHexDigits() {
    auto form = OpenForm1();
    QVERIFY(form);
    // Letters count as digits only in hexadecimal mode, so the mode comes first. Both cases must
    // reach the display and the tape as capitals.
    Click(*form, "Option3");
    QTest::keyClicks(Equals(*form), QStringLiteral("aA"));
    QCOMPARE(Control<QLabel>(*form, "Label1")->text(), QStringLiteral("AA hex"));
    QCOMPARE(Control<LongLineBox>(*form, "Text1")->Text(), QStringLiteral("AA"));
}

void Form1InputTest::focusReturnsAfterEveryClick_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("button");
    const std::array buttons{std::pair{"left", Qt::LeftButton}, std::pair{"right", Qt::RightButton},
                             std::pair{"middle", Qt::MiddleButton}};
    // Keys, displays, captions, option buttons, the counter, which has no
    // click event at all, the frames and the window's own background.
    for (const char* name : {"Command1_5", "Command1_16", "Command3_0", "Command3_4", "Command2", "Command4", "Command5",
                             "Command6", "Command7", "Command12", "Command13_0", "Command13_1", "Command8_0",
                             "Command9_1", "Command10_0", "Command11_1", "Text1", "Text1 scroll bar", "Label1",
                             "Label2", "Label3_0", "Label3_1", "Text2_0", "Text2_1", "Option1", "Option2", "Option3",
                             "Label4", "Frame1", "Frame2", "Frame3", "Frame4", "Form1Client"}) {
        // The 33 names times 3 buttons make 99 rows, and joining both in the row's name keeps each
        // one distinct in the report.
        for (const auto& [buttonName, button] : buttons) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(name), QLatin1String(buttonName))))
                << name << static_cast<int>(button);
        }
    }
}

void Form1InputTest::focusReturnsAfterEveryClick() {
    QFETCH(QString, control);
    QFETCH(int, button);
    const auto mouseButton = static_cast<Qt::MouseButton>(button);
    auto form = OpenForm1();
    QVERIFY(form);
    // Park the focus elsewhere first, so that only the click can bring it back.
    QWidget* parking = Control(*form, control == QStringLiteral("Text2_1") ? "Text2_0" : "Text2_1");
    // The parking place must differ from the control under test, or the click would land where the
    // focus already is. That is why Text2_0 stands in when Text2_1 is clicked.
    parking->setFocus();
    QCOMPARE(QApplication::focusWidget(), parking);
    QWidget* target = PressTarget(*form, control);
    QVERIFY(target != nullptr);
    // Press and release are sent apart so that the state between them can be checked: another
    // button may leave the focus parked until the release, but must not send it to a third widget.
    QTest::mousePress(target, mouseButton);
    // Only the left button ever moves the focus, and only ever to "＝".
    if (mouseButton != Qt::LeftButton) QVERIFY(QApplication::focusWidget() == parking || QApplication::focusWidget() == Equals(*form));
    QTest::mouseRelease(target, mouseButton);
    QCOMPARE(QApplication::focusWidget(), Equals(*form));
    // All clear removes whatever the clicked key entered, so the 7 starts a new operand. It leaves
    // the number mode alone, which is what the next comparison relies on.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    // A left click on an option button chooses its mode; no other click does.
    const bool left = mouseButton == Qt::LeftButton;
    // In hexadecimal the 7 is shown with "hex", while binary mode refuses it with "Error". Every
    // other click leaves decimal mode in force.
    QCOMPARE(Control<QLabel>(*form, "Label1")->text(),
             left && control == QStringLiteral("Option3")   ? QStringLiteral("7 hex")
             : left && control == QStringLiteral("Option2") ? QStringLiteral("Error")
                                                            : QStringLiteral(" 7"));
}

void Form1InputTest::tabLeavesTheFocusOnEquals() {
    auto form = OpenForm1();
    QVERIFY(form);
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Backtab, Qt::Key_Right,
                              Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
        // The key goes to whichever widget has the focus, not to a fixed one, as real keyboard
        // input would. By default Qt would use these keys to walk from control to control.
        QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(QApplication::focusWidget(), Equals(*form));
    }
    // Shift with Tab is sent as well as Backtab, as the two are different key events in Qt.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), Equals(*form));
}

void Form1InputTest::copiesExactlyTheSelection() {
    auto form = OpenForm1();
    QVERIFY(form);
    QTest::keyClicks(Equals(*form), QStringLiteral("12+45="));
    auto* tape = Control<LongLineBox>(*form, "Text1");
    QClipboard* clipboard = QGuiApplication::clipboard();
    struct Case {
        qsizetype start, length;
        QString copied;
    };
    // With nothing selected there is nothing to copy, and what the user had
    // put on the clipboard stays there.
    for (const Case& c : {Case{0, 5, QStringLiteral("12＋45")}, Case{5, 4, QStringLiteral("＝ 57")},
                          Case{9, 5, QStringLiteral("  |  ")}, Case{3, 0, QStringLiteral("left over")}}) {
        // The clipboard is set anew in each round, so a copy that does nothing can be told from
        // one that worked.
        clipboard->setText(QStringLiteral("left over"));
        // Positions count the characters of "12＋45＝ 57  |  ", a full-width sign as one. Start 5
        // and length 4 therefore cover the "＝", the space and the 57.
        tape->SetSelection(c.start, c.length);
        form->MenuCommand("AnsCopy")->trigger();
        QCOMPARE(clipboard->text(), c.copied);
        // Plain text must be the only format offered, so that pasting gives the bare characters in
        // any program.
        QCOMPARE(clipboard->mimeData()->formats(), QStringList{QStringLiteral("text/plain")});
        QCOMPARE(QApplication::focusWidget(), Equals(*form));
    }
}

void Form1InputTest::aSelectionNeverCoversWhatComesAfterIt_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("selectFrom");  // a position in the tape's text
    QTest::addColumn<int>("selectLength");  // negative: dragged from right to left
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("thenTyped");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("selected");
    // The tape reads "12＋345" with the entry at positions 3 to 5. Selecting from 6 back by 3
    // covers just the entry, which C removes, so nothing may stay selected when 67 takes its
    // place.
    QTest::newRow("C after dragging back over the entry")
        << "12+345" << 6 << -3 << int{Qt::Key_Backspace} << "67" << "12＋67" << "";
    QTest::newRow("C after dragging over the entry")
        << "12+345" << 3 << 3 << int{Qt::Key_Backspace} << "67" << "12＋67" << "";
    // Going back by 4 takes in the operator too. C removes 345 from both tape and selection, and
    // the "＋" at position 2 stays selected.
    QTest::newRow("C keeps what is left of the selection")
        << "12+345" << 6 << -4 << int{Qt::Key_Backspace} << "67" << "12＋67" << "＋";
    // The new 5 lands at position 0, inside the old range of 0 to 2; a selection kept by position
    // would wrongly cover it.
    QTest::newRow("AC after a selection") << "12+3" << 0 << 2 << int{Qt::Key_Escape} << "5" << "5" << "";
    QTest::newRow("AC after dragging back over all") << "12+3" << 4 << -4 << int{Qt::Key_Escape} << "56" << "56" << "";
}

// What the engine removes from the tape leaves the selection too, so digits
// typed afterwards never come out selected.
void Form1InputTest::aSelectionNeverCoversWhatComesAfterIt() {
    QFETCH(QString, typed);
    QFETCH(int, selectFrom);
    QFETCH(int, selectLength);
    QFETCH(int, key);
    QFETCH(QString, thenTyped);
    QFETCH(QString, tape);
    QFETCH(QString, selected);
    auto form = OpenForm1();
    QVERIFY(form);
    QTest::keyClicks(Equals(*form), typed);
    auto* box = Control<LongLineBox>(*form, "Text1");
    box->SetSelection(selectFrom, selectLength);
    // The order matters: the selection exists first, the key then shortens the tape beneath it,
    // and only the digits typed after that could slip into a stale range.
    QTest::keyClick(Equals(*form), static_cast<Qt::Key>(key));
    QTest::keyClicks(Equals(*form), thenTyped);
    QCOMPARE(box->Text(), tape);
    QCOMPARE(box->SelectedText(), selected);
}

void Form1InputTest::dragSelectsAndHandsTheFocusBack() {
    auto form = OpenForm1();
    QVERIFY(form);
    QTest::keyClicks(Equals(*form), QStringLiteral("12+45="));
    auto* tape = Control<LongLineBox>(*form, "Text1");
    QWidget* view = tape->viewport();
    const int y = view->height() / 2;
    // XOf measures along the whole text, while mouse events count from the viewport's edge, so the
    // scroll offset is taken off.
    const auto at = [tape](qsizetype p) { return static_cast<int>(tape->XOf(p) - tape->ScrollOffset()); };
    // Press before the first character, release in the middle of the fifth.
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(at(0), y));
    QTest::mouseMove(view, QPoint(at(3), y));
    // One pixel left of position 5 is still on the fifth character, and releasing there has to
    // take that character in: "12＋45" is five characters long.
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(at(5) - 1, y));
    QCOMPARE(QApplication::focusWidget(), Equals(*form));
    QCOMPARE(tape->SelectedText(), QStringLiteral("12＋45"));
    // Typing goes on at once and the selection stays for the copy command.
    QTest::keyClicks(Equals(*form), QStringLiteral("3"));
    // The typed digit is added behind the finished sum, so the selected characters keep their
    // positions and the selection must survive.
    QCOMPARE(tape->SelectedText(), QStringLiteral("12＋45"));
    form->MenuCommand("AnsCopy")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12＋45"));
}

void Form1InputTest::modeChangeByClick_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("clicked");  // "right:" or "middle:" before a name: that button, else the left
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("marked");
    QTest::newRow("start, hexadecimal") << "" << QStringList{"Option3"} << "Answer = 0 hex" << "Option3";
    // 135 is 128+4+2+1, hence 10000111 in binary; in hexadecimal it is 8 times 16 plus 7, hence
    // 87. A mode change rewrites the finished answer in the new notation.
    QTest::newRow("binary") << "135=" << QStringList{"Option2"} << "Answer = 10000111 dig" << "Option2";
    QTest::newRow("binary, hexadecimal") << "135=" << QStringList{"Option2", "Option3"} << "Answer = 87 hex" << "Option3";
    QTest::newRow("and back to decimal") << "135=" << QStringList{"Option2", "Option3", "Option1"} << "Answer =  135" << "Option1";
    // The option mark must fall back to decimal along with the refusal, or it would name a mode
    // that is not in force.
    QTest::newRow("refused with an operand") << "5" << QStringList{"Option3"} << " 5" << "Option1";
    QTest::newRow("refused with an operator") << "5+" << QStringList{"Option2"} << "現在値= 5" << "Option1";
    // Only a left click chooses, as everywhere on the desktop.
    QTest::newRow("right on binary") << "135=" << QStringList{"right:Option2"} << "Answer =  135" << "Option1";
    QTest::newRow("middle on binary") << "135=" << QStringList{"middle:Option2"} << "Answer =  135" << "Option1";
    QTest::newRow("right on hexadecimal") << "135=" << QStringList{"right:Option3"} << "Answer =  135" << "Option1";
    QTest::newRow("middle on hexadecimal") << "135=" << QStringList{"middle:Option3"} << "Answer =  135" << "Option1";
    QTest::newRow("right, then left") << "135=" << QStringList{"right:Option3", "Option2"} << "Answer = 10000111 dig" << "Option2";
}

void Form1InputTest::modeChangeByClick() {
    QFETCH(QString, typed);
    QFETCH(QStringList, clicked);
    QFETCH(QString, value);
    QFETCH(QString, marked);
    auto form = OpenForm1();
    QVERIFY(form);
    QTest::keyClicks(Equals(*form), typed);
    for (const QString& step : clicked) {
        const QStringList parts = step.split(QLatin1Char(':'));
        // A step without a colon has a single part and means the left button. Any prefix other
        // than "right" counts as the middle button, so the table must keep to these two.
        const Qt::MouseButton button = parts.size() == 1                      ? Qt::LeftButton
                                       : parts[0] == QStringLiteral("right") ? Qt::RightButton
                                                                              : Qt::MiddleButton;
        QTest::mouseClick(Control(*form, qPrintable(parts.last())), button);
    }
    QCOMPARE(Control<QLabel>(*form, "Label1")->text(), value);
    for (const char* option : {"Option1", "Option2", "Option3"}) {
        // All three buttons are checked, so the test also fails if two are marked at once or none
        // is.
        QCOMPARE(Control<QRadioButton>(*form, option)->isChecked(), marked == QLatin1String(option));
    }
    QCOMPARE(QApplication::focusWidget(), Equals(*form));
}

void Form1InputTest::refusedModeHandsTheKeyboardBack_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("how");  // how the option button gets the focus
    // Three ways of giving the focus times two pending inputs make six rows.
    for (const char* how : {"focus", "screen reader", "press"}) {
        QTest::newRow(qPrintable(QStringLiteral("operand, %1").arg(QLatin1String(how)))) << "5" << "Option3" << how;
        QTest::newRow(qPrintable(QStringLiteral("operator, %1").arg(QLatin1String(how)))) << "5+" << "Option2" << how;
    }
}

// A mode refused while an operand or operator is typed hands the keyboard
// back as an accepted one does, before anything else happens: a mode button
// given the focus without a mouse (no release follows to hand it back), or
// still held down, must not keep the keys typed next.
void Form1InputTest::refusedModeHandsTheKeyboardBack() {
    QFETCH(QString, typed);
    QFETCH(QString, option);
    QFETCH(QString, how);
    int gotFocus = 0;  // declared before the window, so that it outlives the button
    auto form = OpenForm1();
    QVERIFY(form);
    QTest::keyClicks(Equals(*form), typed);
    auto* button = Control<OptionButton>(*form, qPrintable(option));
    // The button must really get the focus, which is what makes it act.
    connect(button, &OptionButton::GotFocus, this, [&gotFocus] { ++gotFocus; });
    if (how == QStringLiteral("focus")) {
        button->setFocus(Qt::OtherFocusReason);
    } else if (how == QStringLiteral("screen reader")) {
        // What a screen reader's "grab focus" runs.
        QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(button)->actionInterface();
        QVERIFY(actions != nullptr);
        // The action goes through the button's accessible interface, so no mouse event takes part,
        // and no release can return the focus later.
        actions->doAction(QAccessibleActionInterface::setFocusAction());
    } else {
        // The release is held back until after the next digit, to show that the keyboard is
        // returned while the button is still down.
        QTest::mousePress(button, Qt::LeftButton);
    }
    // Exactly one arrival is expected: none would mean that the mode change was never attempted,
    // and the checks below would pass for nothing.
    QCOMPARE(gotFocus, 1);
    QCOMPARE(QApplication::focusWidget(), Equals(*form));
    // The digit goes to the widget that has the focus. Had the mode button kept it, the 3 would be
    // missing from the displays compared below.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
    if (how == QStringLiteral("press")) QTest::mouseRelease(button, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), Equals(*form));
    // The refusal must leave no trace: "5" followed by 3 has to look just like "53" typed without
    // interruption, memories and counter included.
    QCOMPARE(Displays(*form), EngineDisplays(typed + QStringLiteral("3")));
    QVERIFY(Control<QRadioButton>(*form, "Option1")->isChecked());
}

void Form1InputTest::memoryKeys_data() {
    // Steps: a control name is clicked, anything else is typed.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("shown");  // value, tape, M1, M2
    QTest::newRow("store the answer") << QStringList{"135=", "Command10_0"} << QStringList{"Answer =  135", "135＝ 135  |  ", " 135", ""};
    // Adding to an empty memory counts from zero, so 10 twice gives 20, while the operand itself
    // stays at 10 and on the tape.
    QTest::newRow("add twice") << QStringList{"10", "Command11_0", "Command11_0"} << QStringList{" 10", "10", " 20", ""};
    QTest::newRow("store M2 while pending") << QStringList{"5+", "Command10_1"} << QStringList{"現在値= 5", "5＋", "", " 5"};
    // The recalled value acts as the second operand, 12+135 = 147, and goes onto the tape with its
    // leading space.
    QTest::newRow("recall into a sum") << QStringList{"135=", "Command10_0", "12+", "Command9_0", "="}
                                       << QStringList{"Answer =  147", "135＝ 135  |  12＋ 135＝ 147  |  ", " 135", ""};
    QTest::newRow("clear") << QStringList{"7=", "Command10_1", "Command8_1"} << QStringList{"Answer =  7", "7＝ 7  |  ", "", ""};
    // A stored value keeps its notation: after the return to decimal it is recalled as "1F hex",
    // which is 31, and adding 1 gives an answer of 32 in the current mode.
    QTest::newRow("hexadecimal memory") << QStringList{"Option3", "1f=", "Command10_0", "Option1", "Command9_0", "+1="}
                                        << QStringList{"Answer =  32", "1F hex＝1F hex  |  1F hex＋1＝ 32  |  ", "1F hex", ""};
}

void Form1InputTest::memoryKeys() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, shown);
    auto form = OpenForm1();
    QVERIFY(form);
    for (const QString& step : steps) {
        // The lookup decides how a step is read, so text to be typed must not equal the name of
        // any widget in the window.
        if (form->findChild<QWidget*>(step) != nullptr) {
            Click(*form, step);
        } else {
            QTest::keyClicks(Equals(*form), step);
        }
        // The focus is checked after each step, not just at the end, because the next typed step
        // relies on it.
        QCOMPARE(QApplication::focusWidget(), Equals(*form));
    }
    const QStringList all = Displays(*form);
    // The extra parentheses keep the macro from taking the commas inside the braces for its own
    // argument separators.
    QCOMPARE((QStringList{all[0], all[3], all[4], all[5]}), shown);
}

void Form1InputTest::keyDisplaySizesItselfToItsText() {
    auto form = OpenForm1();
    QVERIFY(form);
    auto* label = Control<QLabel>(*form, "Label2");
    const QPoint corner = label->pos();
    QTest::keyClicks(Equals(*form), QStringLiteral("1"));
    QCOMPARE(label->text(), QStringLiteral("1"));
    // The label has to follow its text at once, without waiting for a layout pass, so its size is
    // compared with its hint after each change.
    QCOMPARE(label->size(), label->sizeHint());
    // Only the border around the text: no indent pushes it under Frame2.
    QVERIFY(label->height() <= QFontMetrics(label->font()).height() + 2 * label->frameWidth());
    const int narrow = label->width();
    // The operand has to be cleared first, since a recall is refused while one is typed and the
    // label would then show "E" instead of "M1".
    QTest::keyClick(Equals(*form), Qt::Key_Escape);
    Click(*form, "Command9_0");  // recall M1: the key display shows "M1"
    QCOMPARE(label->text(), QStringLiteral("M1"));
    QCOMPARE(label->size(), label->sizeHint());
    QVERIFY(label->width() > narrow);
    // The label may grow only to the right and downwards; its top left corner stays where the
    // design puts it.
    QCOMPARE(label->pos(), corner);
}

void Form1InputTest::displaysAreReadable() {
    auto form = OpenForm1();
    QVERIFY(form);
    QTest::keyClicks(Equals(*form), QStringLiteral("12+"));
    Click(*form, "Command10_0");
    const auto text = [&form](const char* name, QAccessible::Text which) {
        // The kind of text differs by widget: labels are read by their accessible name, while the
        // tape and the memory boxes give their contents as a value.
        return QAccessible::queryAccessibleInterface(Control(*form, name))->text(which);
    };
    QCOMPARE(text("Label1", QAccessible::Name), QStringLiteral("現在値= 12"));
    QCOMPARE(text("Label2", QAccessible::Name), QStringLiteral("＋"));
    QCOMPARE(text("Label4", QAccessible::Name), QStringLiteral("1"));
    QCOMPARE(text("Text1", QAccessible::Value), QStringLiteral("12＋"));
    QCOMPARE(text("Text2_0", QAccessible::Value), QStringLiteral(" 12"));
}

void Form1InputTest::decimalCommaLocaleChangesNothing() {
    // The locale has to be in place when the process starts, so this slot runs only where the
    // environment variable announces it and is skipped in the ordinary run.
    if (!qEnvironmentVariableIsSet("SORBEL_EXPECT_DECIMAL_COMMA")) QSKIP("run by the de_DE registration of this test");
    // This asks the C library which separator is really in force, as a missing locale would let
    // the test pass without proving anything. The string_view makes it a comparison of characters,
    // not of pointers.
    if (std::localeconv()->decimal_point != std::string_view(",")) QSKIP("de_DE.UTF-8 is not installed on this machine");
    auto form = OpenForm1();
    QVERIFY(form);
    // Number reading and writing that followed this locale would stop at the point or print a
    // comma. Both sums use fractions, and the second starts right after the first answer, so
    // input, result and tape are all covered.
    QTest::keyClicks(Equals(*form), QStringLiteral("1.5*3=1.25/1000="));
    QCOMPARE(Control<QLabel>(*form, "Label1")->text(), QStringLiteral("Answer =  0.00125"));
    QCOMPARE(Control<LongLineBox>(*form, "Text1")->Text(), QStringLiteral("1.5×3＝ 4.5  |  1.25÷1000＝ 0.00125  |  "));
}

SORBEL_GUI_TEST_MAIN(Form1InputTest)
#include "form1_input_test.moc"
