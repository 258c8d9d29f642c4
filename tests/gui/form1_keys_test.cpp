// Every key of the key table, clicked in the window: afterwards typed keys
// reach "＝" again and the power key still reads "X^Y", whatever the key did.
#include <QPushButton>

#include "engine/key_table.h"
#include "tests/gui/gui_test_support.h"
#include "toolkit/control_table.h"

using sorbel::test::Control;
using sorbel::test::OpenForm1;

class Form1KeysTest : public QObject {
    Q_OBJECT
private slots:
    void everyKeyHandsTheKeyboardBack_data();
    void everyKeyHandsTheKeyboardBack();
};

void Form1KeysTest::everyKeyHandsTheKeyboardBack_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typedFirst");
    // Each key from an idle calculator, after an operand, and with an
    // operator pending, so that accepted, refused and error paths all run.
    for (const sorbel::KeyRow& row : sorbel::KeyTable()) {
        const QString name = sorbel::toolkit::ControlName(row.control, row.index);
        for (const char* typed : {"", "12", "9/0"}) {
            QTest::newRow(qPrintable(name + QStringLiteral(" after \"") + QLatin1String(typed) + QLatin1Char('"')))
                << name << QString::fromLatin1(typed);
        }
    }
}

void Form1KeysTest::everyKeyHandsTheKeyboardBack() {
    QFETCH(QString, control);
    QFETCH(QString, typedFirst);
    auto form = OpenForm1();
    QVERIFY(form);
    QWidget* equals = Control(*form, "Command2");
    QTest::keyClicks(equals, typedFirst);
    QWidget* key = form->findChild<QWidget*>(control);
    QVERIFY(key != nullptr);
    QTest::mouseClick(key, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), equals);
    QCOMPARE(Control<QPushButton>(*form, "Command3_4")->text(), QStringLiteral("X^Y"));
}

SORBEL_GUI_TEST_MAIN(Form1KeysTest)
#include "form1_keys_test.moc"
