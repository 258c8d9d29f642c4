// Saving a colour choice: only the chosen slot changes on disk, and a save
// that cannot be made changes nothing. (A full disk and links:
// color_file_faults_test.)
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/gui/color_test_support.h"

using namespace sorbel;
using namespace sorbel::test;

// Runs SaveColorTable against a real color.ini and compares the whole file, byte for byte, with
// the text expected for a full set of colours. Before each case init resets the shared table and
// moves to a new folder, so no case sees another's choice or file. The cases cover merging a
// choice into whatever the file holds, two tables taking turns on one file, a lock that stays
// held, and folders that are missing or cannot be made. The metatype declaration lets whole colour
// sets travel through the QTest data table.
Q_DECLARE_METATYPE(sorbel::colors::ColorValues)

class ColorSaveTest : public QObject {
    Q_OBJECT

    // The program's colour table, as the program owns it.
    ColorTable table_;

private slots:
    void init() {
        table_.SetValues(colors::kDesignColors);
        folder_ = folders_.Next();
        QVERIFY(!folder_.isEmpty());
    }

    void savesTheChosenSlotIntoTheFileAsItIsNow_data() {
        QTest::addColumn<QByteArray>("file");  // null: no file yet
        QTest::addColumn<int>("slot");
        QTest::addColumn<colors::ColorValues>("expected");

        const colors::ColorValues v = DistinctColors();
        const colors::ColorValues design = colors::kDesignColors;
        constexpr std::int32_t kChosen = 0x00A0B0C0;
        // What a short file should give: its first ten values, with slots 11 to 15 still those of
        // the table, which init set to the design colours.
        colors::ColorValues tenRead = design;
        std::copy_n(v.begin(), 10, tenRead.begin());
        colors::ColorValues twoRead = design;
        std::copy_n(v.begin(), 2, twoRead.begin());

        QTest::newRow("no file: the table") << QByteArray() << 4 << With(design, 4, kChosen);
        QTest::newRow("fifteen lines") << Lines(v, 15) << 4 << With(v, 4, kChosen);
        QTest::newRow("the first slot") << Lines(v, 15) << 1 << With(v, 1, kChosen);
        QTest::newRow("the last slot") << Lines(v, 15) << 15 << With(v, 15, kChosen);
        QTest::newRow("twenty lines: fifteen written") << Lines(v, 20) << 7 << With(v, 7, kChosen);
        QTest::newRow("LF line ends: written with CR LF") << Lines(v, 15, "\n") << 4 << With(v, 4, kChosen);
        QTest::newRow("ten lines: the rest from the table") << Lines(v, 10) << 12 << With(tenRead, 12, kChosen);
        QTest::newRow("ten lines, a slot the file has") << Lines(v, 10) << 3 << With(tenRead, 3, kChosen);
        QTest::newRow("damaged at line 3: the rest from the table")
            << Lines(v, 2) + "3000000000\r\n" + Lines(v, 15).mid(Lines(v, 3).size()) << 9 << With(twoRead, 9, kChosen);
        // The replace drops the space before a minus sign, so the input also differs in spacing
        // from what Lines writes.
        QTest::newRow("the window text colour kept")
            << Lines(With(v, 2, colors::kWindowTextColor), 15).replace(" -", "-") << 4
            << With(With(v, 2, colors::kWindowTextColor), 4, kChosen);
    }

    void savesTheChosenSlotIntoTheFileAsItIsNow() {
        QFETCH(QByteArray, file);
        QFETCH(int, slot);
        QFETCH(colors::ColorValues, expected);
        // A null array means no file is created at all, which is not the same as an empty file.
        if (!file.isNull()) QVERIFY(WriteAll(folder_ + "color.ini", file));
        // Must equal kChosen in the data function, since the expected sets are built from that.
        table_(slot) = 0x00A0B0C0;

        QVERIFY(SaveColorTable(table_, slot, folder_));
        QCOMPARE(ReadAll(folder_ + "color.ini"), FileText(expected));
        // Neither the replacement nor the lock leaves anything beside it.
        QCOMPARE(QDir(folder_).entryList(QDir::Files | QDir::Hidden), QStringList{"color.ini"});
    }

    void twoCalculatorsKeepEachOthersChoices() {
        // Each open calculator has its own table; the file is shared.
        colors::ColorValues first = colors::kDesignColors;
        colors::ColorValues second = colors::kDesignColors;
        // Slots count from 1 and array elements from 0. Loading `own` into the one table first
        // makes the save see just what that calculator knows.
        const auto choose = [this](colors::ColorValues& own, int slot, std::int32_t value) {
            own[static_cast<std::size_t>(slot - 1)] = value;
            table_.SetValues(own);
            return SaveColorTable(table_, slot, folder_);
        };
        QVERIFY(choose(first, 1, 0x0000AA));
        QVERIFY(choose(second, 2, 0x00BB00));
        QVERIFY(choose(first, 3, 0xCC0000));
        QVERIFY(choose(second, 1, 0x111111));
        // The first calculator still holds 0x0000AA for slot 1, but the file must keep the
        // second's 0x111111: a save may write only its own slot over the file's values.
        QVERIFY(choose(first, 14, 0x222222));

        colors::ColorValues expected = colors::kDesignColors;
        expected[0] = 0x111111;
        expected[1] = 0x00BB00;
        expected[2] = 0xCC0000;
        expected[13] = 0x222222;
        QCOMPARE(ReadAll(folder_ + "color.ini"), FileText(expected));
    }

    void aLockHeldTooLongDoesNotStopTheSave() {
        // Held until the function returns, so the save has to succeed without ever getting the
        // lock.
        QLockFile other(folder_ + "color.ini.lock");
        QVERIFY(other.tryLock(0));
        table_(5) = 0x123456;
        QVERIFY(SaveColorTable(table_, 5, folder_));
        QCOMPARE(ReadAll(folder_ + "color.ini"), FileText(With(colors::kDesignColors, 5, 0x123456)));
    }

    void savingWhereNothingCanBeWrittenKeepsTheTable() {
        // A plain file used as a parent folder makes creating the path fail whatever rights the
        // test runs with.
        const QString blocker = folder_ + "not-a-folder";
        QVERIFY(WriteAll(blocker, "x"));
        table_(3) = 0x123456;
        QVERIFY(!SaveColorTable(table_, 3, blocker + "/sorbel/"));
        QCOMPARE(table_(3), 0x123456);
        QCOMPARE(ReadAll(blocker), QByteArray("x"));
    }

    void savingIntoAFolderThatIsNotThereYetMakesIt() {
        const QString folder = folder_ + "config/sorbel/";
        QVERIFY(SaveColorTable(table_, 2, folder));
        QCOMPARE(ReadAll(folder + "color.ini"), FileText(colors::kDesignColors));
    }

private:
    CaseFolders folders_;
    // Set by init for each case; file names are appended directly, so it has to end in a
    // separator.
    QString folder_;
};

SORBEL_GUI_TEST_MAIN(ColorSaveTest)
#include "color_save_test.moc"
