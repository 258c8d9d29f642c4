// Saving a colour choice where Windows itself stands in the way: the file is
// read-only, another program holds it open, or the name is a link. The save
// reports failure and leaves the file, what a link names and the folder as
// they were; the choice stays in the table for the session.
// (The same on Linux, with POSIX means: color_file_faults_test.)
#include <QDir>
#include <QtTest>

#include <windows.h>

#include "tests/gui/color_test_support.h"

using namespace sorbel;
using namespace sorbel::test;

namespace {

enum class Obstacle { None, ReadOnly, HeldWithoutSharing, LinkToAFile };

std::wstring Native(const QString& path) { return QDir::toNativeSeparators(path).toStdWString(); }

}  // namespace

class ColorSaveWindowsTest : public QObject {
    Q_OBJECT

    ColorTable table_;
    CaseFolders folders_;

private slots:
    void aFileWindowsGuardsIsLeftAsItWas_data() {
        QTest::addColumn<int>("obstacle");
        QTest::addColumn<bool>("saved");
        QTest::newRow("nothing in the way") << static_cast<int>(Obstacle::None) << true;
        QTest::newRow("read-only") << static_cast<int>(Obstacle::ReadOnly) << false;
        // Open for writing with reading and writing shared, not deletion: the
        // new file cannot take its place.
        QTest::newRow("held open by another program") << static_cast<int>(Obstacle::HeldWithoutSharing) << false;
        QTest::newRow("a symbolic link to another file") << static_cast<int>(Obstacle::LinkToAFile) << false;
    }

    void aFileWindowsGuardsIsLeftAsItWas() {
        QFETCH(int, obstacle);
        QFETCH(bool, saved);
        const QString folder = folders_.Next();
        QVERIFY(!folder.isEmpty());
        const QString file = folder + QStringLiteral("color.ini");
        const QString elsewhere = folder + QStringLiteral("elsewhere.ini");
        // With a link, the file that must stay as it was is the one it names.
        const QString kept = static_cast<Obstacle>(obstacle) == Obstacle::LinkToAFile ? elsewhere : file;
        const QByteArray before = FileText(colors::kDesignColors);
        QVERIFY(WriteAll(kept, before));

        HANDLE held = INVALID_HANDLE_VALUE;
        switch (static_cast<Obstacle>(obstacle)) {
        case Obstacle::None:
            break;
        case Obstacle::ReadOnly:
            QVERIFY(SetFileAttributesW(Native(file).c_str(), FILE_ATTRIBUTE_READONLY));
            break;
        case Obstacle::HeldWithoutSharing:
            held = CreateFileW(Native(file).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               nullptr, OPEN_EXISTING, 0, nullptr);
            QVERIFY(held != INVALID_HANDLE_VALUE);
            break;
        case Obstacle::LinkToAFile:
            if (!CreateSymbolicLinkW(Native(file).c_str(), Native(elsewhere).c_str(),
                                     SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE)) {
                QSKIP("symbolic links need developer mode or administrator rights here");
            }
            // Wine's CreateSymbolicLinkW answers success and makes nothing:
            // with no link at the name there is nothing to be careful of.
            if (const DWORD attributes = GetFileAttributesW(Native(file).c_str());
                attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
                QSKIP(qPrintable(QStringLiteral("the system said it made a link, but none is there (attributes %1)")
                                     .arg(attributes, 0, 16)));
            }
            break;
        }

        table_.SetValues(colors::kDesignColors);
        table_(5) = 0x123456;
        const bool result = SaveColorTable(table_, 5, folder);
        if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
        SetFileAttributesW(Native(file).c_str(), FILE_ATTRIBUTE_NORMAL);

        QCOMPARE(result, saved);
        QCOMPARE(table_(5), 0x123456);
        QCOMPARE(ReadAll(kept), saved ? FileText(With(colors::kDesignColors, 5, 0x123456)) : before);
        // Nothing half-written is left beside it.
        const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& name : files) {
            QVERIFY2(name == QLatin1String("color.ini") || name == QLatin1String("elsewhere.ini") ||
                         name == QLatin1String("color.ini.lock"),
                     qPrintable(name));
        }
    }
};

SORBEL_GUI_TEST_MAIN(ColorSaveWindowsTest)
#include "color_save_windows_test.moc"
