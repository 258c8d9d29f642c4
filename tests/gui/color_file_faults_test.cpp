// The colour file where the file system works against it: links at its
// name, a pipe, a huge file, a full disk, and an install folder reached
// through a link. Each is made with what POSIX offers (symbolic links,
// mkfifo, setrlimit, /proc), so this test is built on Linux only.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <utility>

#include "tests/gui/color_test_support.h"
#include "toolkit/user_folder.h"

using namespace sorbel;
using namespace sorbel::test;

namespace {

// Bytes this process read from files (and pipes) while `work` ran, as the
// kernel counts them; -1 when it cannot tell.
template <class Work>
qint64 BytesReadBy(Work work) {
    // The count so far, and the bytes that reading it took itself.
    const auto readSoFar = []() -> std::pair<qint64, qint64> {
        QFile io(QStringLiteral("/proc/self/io"));
        if (!io.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return {-1, 0};
        const QByteArray text = io.readAll();
        for (const QByteArray& line : text.split('\n')) {
            if (line.startsWith("rchar:")) return {line.mid(6).trimmed().toLongLong(), text.size()};
        }
        return {-1, 0};
    };
    const auto [before, probe] = readSoFar();
    work();
    const qint64 after = readSoFar().first;
    return before < 0 || after < 0 ? -1 : after - before - probe;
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

class ColorFileFaultsTest : public QObject {
    Q_OBJECT

    // The program's colour table, as the program owns it.
    ColorTable table_;

private slots:
    void init() {
        table_.SetValues(colors::kDesignColors);
        folder_ = folders_.Next();
        QVERIFY(!folder_.isEmpty());
    }

    void nothingThatIsNoFileIsRead_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("regularFile");  // read (and found wanting) rather than passed over
        QTest::newRow("a folder named color.ini") << "folder" << false;
        QTest::newRow("a link to nowhere") << "dangling" << false;
        QTest::newRow("a link to a good colour file") << "link" << false;
        QTest::newRow("a 100 MB line") << "huge" << true;
        QTest::newRow("a pipe") << "fifo" << false;
    }

    void nothingThatIsNoFileIsRead() {
        QFETCH(QString, kind);
        QFETCH(bool, regularFile);
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        const QString path = folder + "color.ini";
        if (kind == "folder") QVERIFY(QDir().mkdir(path));
        if (kind == "dangling") QVERIFY(QFile::link(folder + "gone", path));
        if (kind == "link") {
            QVERIFY(WriteAll(folder + "elsewhere", Lines(DistinctColors(), 15)));
            QVERIFY(QFile::link(folder + "elsewhere", path));
        }
        // Opening a pipe for reading would wait for a writer that never comes.
        if (kind == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (kind == "huge") {
            QFile huge(path);
            QVERIFY(huge.open(QIODevice::WriteOnly));
            QVERIFY(huge.write(" 255") == 4);
            QVERIFY(huge.resize(100'000'000));  // NUL bytes, without writing them
        }

        // Whatever lies there, the reader looks at no more than it needs.
        std::optional<std::vector<std::int32_t>> read;
        const qint64 bytes = BytesReadBy([&] { read = ReadColorFileAt(path); });
        QCOMPARE(read.has_value(), regularFile);
        if (read) QVERIFY(read->empty());
        QVERIFY2(bytes >= 0 && bytes <= static_cast<qint64>(colors::kMaxFileBytes) + 1,
                 qPrintable(QStringLiteral("%1 bytes read").arg(bytes)));

        Form1::Options options;
        options.loadColorTable = [this, &folder](Form1& form) { LoadColorTable(form, table_, folder); };
        Form1 form1(std::move(options));
        QCOMPARE(table_.Values(), colors::kDesignColors);
    }

    void installedProgramFolder_data() {
        QTest::addColumn<QString>("program");  // under a scratch folder holding bin/ and link -> bin/
        QTest::addColumn<QString>("installBinDir");
        QTest::addColumn<bool>("installed");
        QTest::newRow("the install folder") << "bin" << "bin" << true;
        QTest::newRow("with a trailing slash") << "bin/" << "bin" << true;
        QTest::newRow("through a link, as /bin is /usr/bin") << "link" << "bin" << true;
        QTest::newRow("the install folder reached through a link") << "bin" << "link" << true;
        QTest::newRow("another folder: a build or a copy") << "build" << "bin" << false;
        QTest::newRow("an install folder that does not exist") << "bin" << "gone" << false;
        QTest::newRow("no install folder") << "bin" << "" << false;
    }

    void installedProgramFolder() {
        QFETCH(QString, program);
        QFETCH(QString, installBinDir);
        QFETCH(bool, installed);
        QTemporaryDir dir;
        const QString root = dir.path() + QLatin1Char('/');
        QVERIFY(QDir().mkpath(root + "bin") && QDir().mkpath(root + "build"));
        QVERIFY(QFile::link(root + "bin", root + "link"));
        QCOMPARE(toolkit::IsInstalledProgramFolder(root + program,
                                                   installBinDir.isEmpty() ? QString() : root + installBinDir),
                 installed);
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

private:
    CaseFolders folders_;
    QString folder_;
};

SORBEL_GUI_TEST_MAIN(ColorFileFaultsTest)
#include "color_file_faults_test.moc"
