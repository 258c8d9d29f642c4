// The way Windows' high-contrast setting reaches the windows: when Windows
// says the setting or the system colours changed (WM_SETTINGCHANGE for
// SPI_SETHIGHCONTRAST, WM_SYSCOLORCHANGE), the toolkit reads the system again
// and shows what it says; another setting's change leaves what shows alone.
// (Wine cannot turn high contrast on: there the system always says off, so a
// theme shown through the toolkit's switch goes when the message comes.)
#include <QtTest>

#include <windows.h>

#include "tests/gui/gui_test_support.h"
#include "tests/gui/wait_until.h"
#include "toolkit/high_contrast.h"

using namespace sorbel;
using toolkit::ContrastTheme;

namespace {

const ContrastTheme kTheme{QColor(0, 0, 0),       QColor(0xFF, 0xFF, 0xFF), QColor(0, 0, 0),      QColor(0xFF, 0xFF, 0),
                           QColor(0x1A, 0xEB, 0xFF), QColor(0, 0, 0),          QColor(0x3F, 0xF2, 0x3F)};

}  // namespace

class HighContrastWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { toolkit::ShowHighContrast(std::nullopt); }

    void theSettingIsReadAgainWhenWindowsSaysItChanged_data() {
        QTest::addColumn<uint>("message");
        QTest::addColumn<quintptr>("setting");
        QTest::addColumn<bool>("readAgain");
        QTest::newRow("high contrast turned on or off") << uint{WM_SETTINGCHANGE} << quintptr{SPI_SETHIGHCONTRAST} << true;
        QTest::newRow("the system colours changed") << uint{WM_SYSCOLORCHANGE} << quintptr{0} << true;
        QTest::newRow("another setting changed") << uint{WM_SETTINGCHANGE} << quintptr{SPI_SETWORKAREA} << false;
    }

    void theSettingIsReadAgainWhenWindowsSaysItChanged() {
        QFETCH(uint, message);
        QFETCH(quintptr, setting);
        QFETCH(bool, readAgain);
        const std::optional<ContrastTheme> system = toolkit::SystemContrastTheme();
        if (system == kTheme) QSKIP("the system shows this very theme");
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form, kWindowWaitMs));
        toolkit::ShowHighContrast(kTheme);
        const auto window = reinterpret_cast<HWND>(form.winId());
        SendMessageW(window, message, static_cast<WPARAM>(setting), 0);
        const std::optional<ContrastTheme> expected = readAgain ? system : std::optional<ContrastTheme>(kTheme);
        SORBEL_TRY_VERIFY(toolkit::ShownContrastTheme() == expected);
        // And it stays so: one message is read once.
        QTest::qWait(200);
        QVERIFY(toolkit::ShownContrastTheme() == expected);
        if (expected) {
            QCOMPARE(QApplication::palette().color(QPalette::Window), expected->window);
        } else {
            // The application's palette is the desktop's again, and follows it.
            QVERIFY(!QCoreApplication::testAttribute(Qt::AA_SetPalette));
        }
    }
};

SORBEL_GUI_TEST_MAIN(HighContrastWindowsTest)
#include "high_contrast_windows_test.moc"
