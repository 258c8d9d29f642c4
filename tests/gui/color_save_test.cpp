// Saving a colour choice: only the chosen slot changes on disk, the previous
// file survives every failure whole, and no link is written through.
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>

#include "tests/gui/color_test_support.h"

using namespace sorbel;
using namespace sorbel::test;

namespace {

QByteArray Lines(const colors::ColorValues& values, int count, const char* end = "\r\n") {
    QByteArray text;
    for (int i = 0; i < count; ++i) text += " " + QByteArray::number(values[static_cast<std::size_t>(i) % 15]) + end;
    return text;
}

colors::ColorValues With(colors::ColorValues values, int slot, std::int32_t value) {
    values[static_cast<std::size_t>(slot - 1)] = value;
    return values;
}

// While it lives, files of this process cannot grow beyond `bytes`: a write
// past that fails with EFBIG, as on a full disk, instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        ok_ = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool Ok() const { return ok_; }

private:
    rlimit saved_{};
    bool ok_ = false;
    void (*previousHandler_)(int) = SIG_DFL;
};

}  // namespace

Q_DECLARE_METATYPE(sorbel::colors::ColorValues)

class ColorSaveTest : public QObject {
    Q_OBJECT

    // The program's colour table, as the program owns it.
    ColorTable table_;

private slots:
    void init() {
        table_.SetValues(colors::kDesignColors);
        QVERIFY(dir_.isValid());
        folder_ = dir_.path() + QStringLiteral("/case%1/").arg(++case_);
        QVERIFY(QDir().mkpath(folder_));
    }

    void savesTheChosenSlotIntoTheFileAsItIsNow_data() {
        QTest::addColumn<QByteArray>("file");  // null: no file yet
        QTest::addColumn<int>("slot");
        QTest::addColumn<colors::ColorValues>("expected");

        const colors::ColorValues v = DistinctColors();
        const colors::ColorValues design = colors::kDesignColors;
        constexpr std::int32_t kChosen = 0x00A0B0C0;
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
        QTest::newRow("the window text colour kept")
            << Lines(With(v, 2, colors::kWindowTextColor), 15).replace(" -", "-") << 4
            << With(With(v, 2, colors::kWindowTextColor), 4, kChosen);
    }

    void savesTheChosenSlotIntoTheFileAsItIsNow() {
        QFETCH(QByteArray, file);
        QFETCH(int, slot);
        QFETCH(colors::ColorValues, expected);
        if (!file.isNull()) QVERIFY(WriteAll(folder_ + "color.ini", file));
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
        const auto choose = [this](colors::ColorValues& own, int slot, std::int32_t value) {
            own[static_cast<std::size_t>(slot - 1)] = value;
            table_.SetValues(own);
            return SaveColorTable(table_, slot, folder_);
        };
        QVERIFY(choose(first, 1, 0x0000AA));
        QVERIFY(choose(second, 2, 0x00BB00));
        QVERIFY(choose(first, 3, 0xCC0000));
        QVERIFY(choose(second, 1, 0x111111));
        QVERIFY(choose(first, 14, 0x222222));

        colors::ColorValues expected = colors::kDesignColors;
        expected[0] = 0x111111;
        expected[1] = 0x00BB00;
        expected[2] = 0xCC0000;
        expected[13] = 0x222222;
        QCOMPARE(ReadAll(folder_ + "color.ini"), FileText(expected));
    }

    void aLockHeldTooLongDoesNotStopTheSave() {
        QLockFile other(folder_ + "color.ini.lock");
        QVERIFY(other.tryLock(0));
        table_(5) = 0x123456;
        QVERIFY(SaveColorTable(table_, 5, folder_));
        QCOMPARE(ReadAll(folder_ + "color.ini"), FileText(With(colors::kDesignColors, 5, 0x123456)));
    }

    void aFullDiskLeavesThePreviousFileByteForByte_data() {
        QTest::addColumn<int>("roomBytes");  // how much of a file fits before the disk is full
        QTest::newRow("nothing fits") << 0;
        QTest::newRow("a few lines fit") << 40;
        QTest::newRow("all but the last byte fits") << static_cast<int>(FileText(DistinctColors()).size()) - 1;
    }

    void aFullDiskLeavesThePreviousFileByteForByte() {
        QFETCH(int, roomBytes);
        const QByteArray previous = Lines(DistinctColors(), 15);
        QVERIFY(WriteAll(folder_ + "color.ini", previous));
        table_.SetValues(DistinctColors());
        table_(6) = 0x00654321;
        bool saved = true;
        {
            FileSizeLimit full(static_cast<rlim_t>(roomBytes));
            QVERIFY(full.Ok());
            saved = SaveColorTable(table_, 6, folder_);
        }
        QVERIFY(!saved);
        QCOMPARE(ReadAll(folder_ + "color.ini"), previous);
        QCOMPARE(QDir(folder_).entryList(QDir::Files | QDir::Hidden), QStringList{"color.ini"});
        // The running program keeps the choice; the next save with room writes it.
        QCOMPARE(table_(6), 0x00654321);
        QVERIFY(SaveColorTable(table_, 6, folder_));
        QCOMPARE(ReadAll(folder_ + "color.ini"), FileText(With(DistinctColors(), 6, 0x00654321)));
    }

    void aSymbolicLinkIsNeverWrittenThrough_data() {
        QTest::addColumn<QString>("target");  // relative to the case's folder
        QTest::newRow("a link to another file") << "elsewhere";
        QTest::newRow("a link to a colour file") << "colours-of-another";
        QTest::newRow("a link to nowhere") << "gone";
    }

    void aSymbolicLinkIsNeverWrittenThrough() {
        QFETCH(QString, target);
        const QString targetPath = folder_ + target;
        const QByteArray content = target == "elsewhere" ? QByteArray("root:x:0:0:root:/root:/bin/bash\n")
                                                         : Lines(DistinctColors(), 15);
        if (target != "gone") QVERIFY(WriteAll(targetPath, content));
        QVERIFY(QFile::link(targetPath, folder_ + "color.ini"));
        table_(1) = 0x00ABCDEF;

        QVERIFY(!SaveColorTable(table_, 1, folder_));
        QCOMPARE(QFileInfo(folder_ + "color.ini").symLinkTarget(), targetPath);
        if (target == "gone") {
            QVERIFY(!QFileInfo::exists(targetPath));
        } else {
            QCOMPARE(ReadAll(targetPath), content);
        }
        QCOMPARE(table_(1), 0x00ABCDEF);
    }

    void savingWhereNothingCanBeWrittenKeepsTheTable() {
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
    QTemporaryDir dir_;
    QString folder_;
    int case_ = 0;
};

SORBEL_GUI_TEST_MAIN(ColorSaveTest)
#include "color_save_test.moc"
