// The colour table at start-up and on disk: what each kind of "color.ini"
// gives, whether the main window is painted, and the exact bytes saved.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "mainwindow/form1_design.h"
#include "tests/gui/color_test_support.h"

using namespace sorbel;
using namespace sorbel::test;

namespace {

// Checks how the bytes of a "color.ini" become the colour table and the main window's colours, and
// which folder the program keeps its files in. A load case writes its bytes to a fresh temporary
// folder and builds a Form1 whose load option runs LoadColorTable there. It then compares the
// table and the painted controls with what the data row expects. Table and window are checked
// apart because a file can fill slots without anything being painted. The tests share one table_,
// which init() sets back to the design colours.
constexpr std::int32_t kRefused = -1;

// Slots 1..n of `values`, the design colours after them.
colors::ColorValues ReadUpTo(const colors::ColorValues& values, int n) {
    colors::ColorValues table = colors::kDesignColors;
    // Nothing checks `n`, so it must not exceed the number of slots. With 10, indexes 0 to 9 come
    // from `values` and 10 to 14 keep the design.
    for (int i = 0; i < n; ++i) table[static_cast<std::size_t>(i)] = values[static_cast<std::size_t>(i)];
    return table;
}

}  // namespace

// Lets a whole table travel through QTest's data columns, which hold values by metatype. The macro
// has to stand outside any namespace, hence the full name.
Q_DECLARE_METATYPE(sorbel::colors::ColorValues)

class ColorSettingsTest : public QObject {
    Q_OBJECT

    // The program's colour table, as the program owns it.
    ColorTable table_;

private slots:
    // QTest runs this before each data row too, so a row that reads only some slots finds design
    // colours in the rest, not those of the row before.
    void init() { table_.SetValues(colors::kDesignColors); }

    void tableStartsFromTheMainWindowsDesignColours() {
        Form1 form1;
        for (const PaintedProperty& p : kForm1Properties) {
            auto* control = form1.findChild<QWidget*>(QString::fromLatin1(p.objectName));
            // A failed check returns from the test, so ShownColor never gets a null control here.
            QVERIFY2(control != nullptr, p.objectName);
            QCOMPARE(ShownColor(control, p.fore), ColorFromTable(colors::kDesignColors[static_cast<std::size_t>(p.slot - 1)]));
        }
    }

    void loadColorTable_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<colors::ColorValues>("table");
        QTest::addColumn<int>("paintedSlots");  // slots whose surfaces show the table; the rest keep the design

        const colors::ColorValues v = DistinctColors();
        colors::ColorValues windowText = v;
        windowText[0] = colors::kWindowTextColor;
        colors::ColorValues refused = v;
        refused[4] = kRefused;

        // A null array, unlike the empty one of "empty file", makes loadColorTable() write no file
        // at all.
        QTest::newRow("no file") << QByteArray() << colors::kDesignColors << 0;
        QTest::newRow("fifteen lines") << Lines(v, 15) << v << 15;
        // Chops the final CR LF, so the fifteenth number ends at the end of the file and must
        // still count.
        QTest::newRow("last line without its end") << Lines(v, 15).chopped(2) << v << 15;
        QTest::newRow("CR alone") << Lines(v, 15, "\r") << v << 15;
        QTest::newRow("twenty lines") << Lines(v, 20) << v << 15;
        // The ten values read stay in the table, but a file that ends early paints nothing, not
        // even those ten slots.
        QTest::newRow("ten lines") << Lines(v, 10) << ReadUpTo(v, 10) << 0;
        QTest::newRow("empty file") << QByteArray("") << colors::kDesignColors << 0;
        QTest::newRow("3000000000 in line 3") << Lines(v, 2) + "3000000000\r\n" + Lines(v, 15).mid(Lines(v, 3).size())
                                              << ReadUpTo(v, 2) << 0;
        QTest::newRow("the window text colour") << Lines(windowText, 15).replace(" -", "-") << windowText << 15;
        // Lines() puts a space before each number; the replace drops it before a minus sign,
        // giving "-1". All fifteen values are read, but painting ends at slot 5, so only slots 1
        // to 4 change on screen.
        QTest::newRow("a refused colour in slot 5") << Lines(refused, 15).replace(" -", "-") << refused << 4;
        QTest::newRow("LF line ends") << Lines(v, 15, "\n") << v << 15;
        QByteArray mixed;
        for (int i = 0; i < 15; ++i) mixed += " " + QByteArray::number(v[static_cast<std::size_t>(i)]) + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
        QTest::newRow("CR LF, LF and CR mixed") << mixed << v << 15;
        // The length is given because the first byte is NUL, which would otherwise end the string.
        // The two lines count as 0 each, hence zeros in slots 1 and 2.
        QTest::newRow("binary junk") << QByteArray("\x00\xff\x80\r\n\x01", 6) << ReadUpTo({}, 2) << 0;
    }

    void loadColorTable() {
        QFETCH(QByteArray, file);
        QFETCH(colors::ColorValues, table);
        QFETCH(int, paintedSlots);
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        if (!file.isNull()) QVERIFY(WriteAll(folder + "color.ini", file));

        Form1::Options options;
        // Holds `folder` by reference, so `folder` must be declared before the form and outlive
        // it.
        options.loadColorTable = [this, &folder](Form1& form) { LoadColorTable(form, table_, folder); };
        Form1 form1(std::move(options));

        QCOMPARE(table_.Values(), table);
        for (const PaintedProperty& p : kForm1Properties) {
            const auto* control = form1.findChild<QWidget*>(QString::fromLatin1(p.objectName));
            // With paintedSlots at 4, slot 4 is expected from table[3] and slot 5 from
            // kDesignColors[4].
            const std::int32_t expected = p.slot <= paintedSlots ? table[static_cast<std::size_t>(p.slot - 1)]
                                                                 : colors::kDesignColors[static_cast<std::size_t>(p.slot - 1)];
            QVERIFY2(ShownColor(control, p.fore) == ColorFromTable(expected),
                     qPrintable(QStringLiteral("slot %1 on %2").arg(p.slot).arg(QString::fromLatin1(p.objectName))));
        }
    }

    // The program's own folder is expected only when it is writable and not installed; otherwise
    // it is "sorbel/" under the configuration folder. Being able to write there does not change
    // this for an installed program.
    void appFolder_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QString>("config");  // the user's configuration folder
        QTest::addColumn<QString>("expected");
        QTest::newRow("writable program folder") << "/opt/calc" << false << true << "/x/" << "/opt/calc/";
        QTest::newRow("root folder keeps its one slash") << "/" << false << true << "/home/u/.config/" << "/";
        QTest::newRow("copied folder that cannot be written") << "/opt/calc" << false << false << "/home/u/.config/"
                                                              << "/home/u/.config/sorbel/";
        QTest::newRow("installed") << "/usr/bin" << true << false << "/home/u/cfg/" << "/home/u/cfg/sorbel/";
        QTest::newRow("installed, run by root who can write there") << "/usr/bin" << true << true << "/root/.config/"
                                                                    << "/root/.config/sorbel/";
        QTest::newRow("installed under /opt, writable") << "/opt/sorbel/bin" << true << true << "/r/cfg/"
                                                        << "/r/cfg/sorbel/";
        QTest::newRow("Windows: an unpacked zip") << "C:/Users/u/Downloads/sorbel-0.9" << false << true
                                                  << "C:/Users/u/AppData/Roaming/"
                                                  << "C:/Users/u/Downloads/sorbel-0.9/";
        QTest::newRow("Windows: installed for this user, who can write there")
            << "C:/Users/u/AppData/Local/Programs/Sorbel" << true << true << "C:/Users/u/AppData/Roaming/"
            << "C:/Users/u/AppData/Roaming/sorbel/";
        QTest::newRow("Windows: a drive's root folder") << "D:/" << false << true << "C:/Users/u/AppData/Roaming/"
                                                        << "D:/";
    }

    void appFolder() {
        QFETCH(QString, program);
        QFETCH(bool, installed);
        QFETCH(bool, writable);
        QFETCH(QString, config);
        QFETCH(QString, expected);
        // Both flags are bool, so swapping them would still compile; keep the order program,
        // installed, writable.
        QCOMPARE(AppFolderFor({program, installed, writable}, config), expected);
    }

    void xdgConfigFolder_data() {
        QTest::addColumn<QString>("xdg");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("expected");
        QTest::newRow("XDG set") << "/home/u/cfg" << "/home/u" << "/home/u/cfg/";
        QTest::newRow("XDG with slash") << "/c/" << "/home/u" << "/c/";
        QTest::newRow("no XDG") << "" << "/home/u" << "/home/u/.config/";
        // A relative path is passed over for ".config/" under the home folder, and the home
        // folder's own trailing slash is not doubled.
        QTest::newRow("relative XDG ignored") << "cfg" << "/home/u/" << "/home/u/.config/";
        QTest::newRow("root's home") << "" << "/root" << "/root/.config/";
    }

    void xdgConfigFolder() {
        QFETCH(QString, xdg);
        QFETCH(QString, home);
        QFETCH(QString, expected);
        QCOMPARE(toolkit::XdgConfigFolder(xdg, home), expected);
    }

    void appFolderOfThisProgramIsItsOwnWritableFolder() {
        // The tests run from a build folder they can write to.
        QCOMPARE(AppFolder(), QCoreApplication::applicationDirPath() + "/");
    }

    void refusedValuesEndThePassWhereTheyStand() {
        Form1 form1;
        table_.SetValues(DistinctColors());
        // One above 0xFFFFFF, the largest 24-bit colour. The call operator counts slots from 1,
        // while the arrays below count from 0.
        table_(9) = 0x1000000;
        QVERIFY(!ApplyColorsToCalculator(form1, table_));
        const auto* text2 = form1.findChild<QWidget*>("Text2_0");
        const auto* label3 = form1.findChild<QWidget*>("Label3_1");
        // Slot 8 comes before the refused slot 9 and keeps its new colour: a failed pass is not
        // undone.
        QCOMPARE(ShownColor(label3, false), ColorFromTable(DistinctColors()[7]));
        QCOMPARE(ShownColor(text2, true), ColorFromTable(colors::kDesignColors[8]));
        table_(9) = 0;
        QVERIFY(ApplyColorsToCalculator(form1, table_));
        QCOMPARE(ShownColor(text2, true), QColor(Qt::black));
    }
};

SORBEL_GUI_TEST_MAIN(ColorSettingsTest)
#include "color_settings_test.moc"
