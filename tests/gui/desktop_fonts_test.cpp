// Every window under the desktop fonts users meet: the calendar shows its
// whole month inside its designed rectangle, also in large text, its heading
// no larger than its days; every caption of every window
// fits its control, and every title its bar. Each row sets the desktop's font as the
// application font, which is where a desktop's font reaches the program.
// Run as a desktop runs it, the font given by kdeglobals under
// XDG_CURRENT_DESKTOP=KDE (SORBEL_KDEGLOBALS_FONT, on a real display), the
// table gains a row for the desktop's own font. Run at a device pixel ratio
// of 2 too (QT_SCALE_FACTOR).
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionMenuItem>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "accessory/form2.h"
#include "accessory/form4.h"
#include "colors/form5.h"
#include "colors/form5_design.h"
#include "mainwindow/form1_design.h"
#include "mainwindow/title_caption.h"
#include "tests/gui/caption_ink.h"
#include "tests/gui/every_caption.h"
#include "tests/gui/gui_test_support.h"
#include "toolkit/month_calendar.h"
#include "toolkit/title_bar.h"

using namespace sorbel;

namespace {

using test::RectText;

bool DesktopFontFromKdeglobals() { return qEnvironmentVariableIsSet("SORBEL_KDEGLOBALS_FONT"); }

// The fonts of the table: DejaVu Sans on a bare machine, Noto Sans as KDE
// Plasma sets it and in large text, Cantarell as GNOME sets it; first the
// desktop's own where a desktop set it.
QList<QPair<QString, QFont>> DesktopFonts(const QFont& desktops) {
    QList<QPair<QString, QFont>> fonts;
    if (DesktopFontFromKdeglobals()) fonts.append({QStringLiteral("the desktop's own"), desktops});
    fonts.append({QStringLiteral("DejaVu Sans 9"), QFont(QStringLiteral("DejaVu Sans"), 9)});
    fonts.append({QStringLiteral("Noto Sans 10"), QFont(QStringLiteral("Noto Sans"), 10)});
    fonts.append({QStringLiteral("Cantarell 11"), QFont(QStringLiteral("Cantarell"), 11)});
    fonts.append({QStringLiteral("Noto Sans 12"), QFont(QStringLiteral("Noto Sans"), 12)});
    return fonts;
}

// Large text, in which the calendar's month no longer fits its rectangle in the
// desktop's size and is drawn smaller, heading and days alike.
QList<QPair<QString, QFont>> LargeTextFonts() {
    return {{QStringLiteral("Noto Sans 16"), QFont(QStringLiteral("Noto Sans"), 16)},
            {QStringLiteral("Noto Sans 20"), QFont(QStringLiteral("Noto Sans"), 20)}};
}

// The font must be the one asked for, not fontconfig's stand-in for a
// missing one, or the row would test another font.
bool UseDesktopFont(const QFont& font) {
    if (QFontInfo(font).family() != font.family()) {
        qWarning("%s is not installed (fonts-dejavu-core, fonts-noto-core, fonts-cantarell)", qPrintable(font.family()));
        return false;
    }
    QApplication::setFont(font);
    return true;
}

}  // namespace

class DesktopFontsTest : public QObject {
    Q_OBJECT
public:
    // `desktops`: the font the platform theme gave the program.
    explicit DesktopFontsTest(QFont desktops) : desktops_(std::move(desktops)) {}

private slots:
    void cleanup() { QApplication::setFont(desktops_); }
    void theDesktopFontReachesTheProgram();
    void calendarShowsItsWholeMonth_data();
    void calendarShowsItsWholeMonth();
    void calendarKeepsAFontThatFits();
    void aMonthThatCannotFitIsReported();
    void everyCaptionFits_data() { FontRows(); }
    void everyCaptionFits();
    void everyTitleFits_data() { FontRows(); }
    void everyTitleFits();
    void menusShowEveryTitleAndItemWhole();
    void aLongTitleKeepsItsClockWhole_data();
    void aLongTitleKeepsItsClockWhole();

private:
    // One row for each font of the table.
    void FontRows() const {
        QTest::addColumn<QFont>("desktop");
        for (const auto& [name, font] : DesktopFonts(desktops_)) QTest::newRow(qPrintable(name)) << font;
    }

    QFont desktops_;
};

// Set by kdeglobals, the font reaches the program as the application font.
void DesktopFontsTest::theDesktopFontReachesTheProgram() {
    if (!DesktopFontFromKdeglobals()) QSKIP("the desktop's font is set by each row here");
    const QStringList given = qEnvironmentVariable("SORBEL_KDEGLOBALS_FONT").split(QLatin1Char(','));
    QCOMPARE(desktops_.family(), given.value(0));
    QCOMPARE(desktops_.pointSizeF(), given.value(1).toDouble());
}

void DesktopFontsTest::calendarShowsItsWholeMonth_data() {
    QTest::addColumn<QFont>("desktop");
    QTest::addColumn<QDate>("today");
    const QDate dates[] = {
        QDate(2026, 5, 30),   // a Saturday, in the last column, of a month over six weeks
        QDate(2026, 5, 31),   // a Sunday, alone in the sixth week
        QDate(2026, 12, 18),  // a Friday
    };
    for (const auto& [name, font] : DesktopFonts(desktops_) + LargeTextFonts()) {
        for (const QDate& date : dates) {
            QTest::newRow(qPrintable(name + QStringLiteral(", ") + date.toString(Qt::ISODate))) << font << date;
        }
    }
}

// Every day name and every cell of all six weeks lies inside the grid's view
// and holds its text; the navigation line shows month and year whole, in no
// larger a size than the days; today is selected and in view.
void DesktopFontsTest::calendarShowsItsWholeMonth() {
    QFETCH(QFont, desktop);
    QFETCH(QDate, today);
    QVERIFY(UseDesktopFont(desktop));
    const toolkit::Scale scale = toolkit::Scale::ForScreen();
    Form4 form4(nullptr, scale, [today] { return QDateTime(today, QTime(12, 0)); });
    form4.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form4, kWindowWaitMs));
    auto* calendar = form4.findChild<toolkit::MonthCalendar*>(QStringLiteral("Calendar1"));
    QVERIFY(calendar != nullptr);
    // The run is at the device pixel ratio it was started for.
    QCOMPARE(calendar->devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
    QCOMPARE(calendar->geometry().size(), scale.Pixels(toolkit::TwipsRect{120, 120, 3012, 2052}).size());
    QVERIFY(calendar->WholeMonthFits());
    QVERIFY(QFontInfo(calendar->font()).pixelSize() >= toolkit::MonthCalendar::kSmallestPixels);
    QVERIFY(QFontInfo(calendar->font()).pixelSize() <= QFontInfo(desktop).pixelSize());

    auto* view = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    QVERIFY(view != nullptr);
    const QRect shown = view->viewport()->rect();
    QCOMPARE(view->model()->rowCount(), 7);     // the day names, then six weeks
    QCOMPARE(view->model()->columnCount(), 7);  // no week numbers
    const QFontMetrics metrics(view->font());
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 7; ++column) {
            const QModelIndex index = view->model()->index(row, column);
            const QRect cell = view->visualRect(index);
            const QString text = index.data().toString();
            const QString where = QStringLiteral("row %1 column %2 «%3» at %4 in %5")
                                      .arg(row)
                                      .arg(column)
                                      .arg(text, RectText(cell), RectText(shown));
            QVERIFY2(shown.contains(cell), qPrintable(where));
            QVERIFY2(metrics.horizontalAdvance(text) <= cell.width() && metrics.height() <= cell.height(),
                     qPrintable(where));
        }
    }

    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    auto* navigation = calendar->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
    QVERIFY(navigation != nullptr);
    QVERIFY(calendar->rect().contains(navigation->geometry()));
    const QPair<const char*, QString> parts[] = {
        {"qt_calendar_monthbutton", japanese.standaloneMonthName(today.month())},
        {"qt_calendar_yearbutton", QString::number(today.year())},
    };
    for (const auto& [name, text] : parts) {
        auto* button = calendar->findChild<QToolButton*>(QLatin1String(name));
        QVERIFY(button != nullptr);
        QCOMPARE(button->text(), text);
        const QString where = QStringLiteral("«%1» at %2, needs %3 wide")
                                  .arg(text, RectText(button->geometry()))
                                  .arg(button->sizeHint().width());
        QVERIFY2(button->isVisible() && navigation->rect().contains(button->geometry()), qPrintable(where));
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(where));
        // Refitted with the days: a heading left in the desktop's size towers
        // over them, and at large sizes pushes the last week out of view.
        QVERIFY2(QFontInfo(button->font()).pixelSize() <= QFontInfo(view->font()).pixelSize(),
                 qPrintable(QStringLiteral("«%1» drawn at %2 px over days at %3 px")
                                .arg(text)
                                .arg(QFontInfo(button->font()).pixelSize())
                                .arg(QFontInfo(view->font()).pixelSize())));
    }

    QCOMPARE(calendar->selectedDate(), today);
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.front().data().toString(), QString::number(today.day()));
    QVERIFY(shown.contains(view->visualRect(selected.front())));
}

// Where the desktop's font fits, the calendar draws in it unchanged: as it
// always has on a bare machine's DejaVu Sans.
void DesktopFontsTest::calendarKeepsAFontThatFits() {
    const QFont desktop(QStringLiteral("DejaVu Sans"), 9);
    QVERIFY(UseDesktopFont(desktop));
    Form4 form4(nullptr, toolkit::Scale::ForScreen(), [] { return QDateTime(QDate(2026, 5, 30), QTime(12, 0)); });
    auto* calendar = form4.findChild<toolkit::MonthCalendar*>(QStringLiteral("Calendar1"));
    QVERIFY(calendar != nullptr);
    QVERIFY(calendar->WholeMonthFits());
    QCOMPARE(calendar->font(), desktop);
}

// A rectangle too small for the month even at the smallest legible face is
// a design fault: the calendar says so, and still draws no smaller.
void DesktopFontsTest::aMonthThatCannotFitIsReported() {
    toolkit::MonthCalendar calendar;
    calendar.resize(120, 80);
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar, kWindowWaitMs));
    QVERIFY(!calendar.WholeMonthFits());
    QCOMPARE(QFontInfo(calendar.font()).pixelSize(), toolkit::MonthCalendar::kSmallestPixels);
    // Given room again, it fits once more, in the font it was given.
    calendar.resize(400, 300);
    QVERIFY(calendar.WholeMonthFits());
    QCOMPARE(QFontInfo(calendar.font()).pixelSize(), QFontInfo(QApplication::font()).pixelSize());
}

// Every caption of every window's design fits its control, whatever face the
// design gives it, under every desktop font.
void DesktopFontsTest::everyCaptionFits() {
    QFETCH(QFont, desktop);
    QVERIFY(UseDesktopFont(desktop));
    const std::unique_ptr<Form1> form1 = test::OpenForm1();
    QVERIFY(form1 != nullptr);
    const auto any = [](const toolkit::ControlRow&) { return true; };
    const QStringList cut = test::CaptionsUnseenInEveryWindow(*form1, any);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
}

// The title bars the program draws itself (on Wayland) write each window's
// title in the desktop's font, the main window's with the clock: whole,
// with no part of it left out.
void DesktopFontsTest::everyTitleFits() {
    QFETCH(QFont, desktop);
    QVERIFY(UseDesktopFont(desktop));
    Form1 form1(Form1::Options{{}, std::nullopt});
    const toolkit::Scale scale = form1.DesignScale();
    form1.setWindowTitle(ClockCaption(QStringLiteral("Version 0.9"), QTime(23, 59, 58)));
    ColorTable table;
    Form5 form5(form1, table, ColorSettingsOptions{QDir::homePath() + QLatin1Char('/'), {}});
    Form2 form2(&form1, scale);
    Form4 form4(&form1, scale, [] { return QDateTime(QDate(2026, 5, 30), QTime(12, 0)); });
    using Bar = toolkit::TitleBar;
    const std::pair<QWidget*, Bar::Buttons> windows[] = {
        {&form1, Bar::Minimise | Bar::Close}, {&form5, Bar::Maximise | Bar::Close}, {&form2, Bar::Close}, {&form4, Bar::Close}};
    for (const auto& [window, buttons] : windows) {
        const Bar bar(window, buttons);
        const int needs = bar.fontMetrics().horizontalAdvance(window->windowTitle());
        QVERIFY2(needs <= bar.TitleRect().width(),
                 qPrintable(QStringLiteral("%1 «%2»: needs %3 of %4")
                                .arg(window->objectName(), window->windowTitle())
                                .arg(needs)
                                .arg(bar.TitleRect().width())));
    }
}

void DesktopFontsTest::aLongTitleKeepsItsClockWhole_data() {
    QTest::addColumn<QFont>("desktop");
    for (const auto& [name, font] : LargeTextFonts()) QTest::newRow(qPrintable(name)) << font;
}

// In large text the main window's title no longer fits its bar: it is
// squeezed in the middle, the name still at its start and the clock whole at
// its end.
void DesktopFontsTest::aLongTitleKeepsItsClockWhole() {
    QFETCH(QFont, desktop);
    QVERIFY(UseDesktopFont(desktop));
    Form1 form1(Form1::Options{{}, std::nullopt});
    form1.setWindowTitle(ClockCaption(QStringLiteral("Version 0.9"), QTime(23, 59, 58)));
    const toolkit::TitleBar bar(&form1, toolkit::TitleBar::Minimise | toolkit::TitleBar::Close);
    const QString shown = bar.ShownTitle();
    QVERIFY2(shown.startsWith(QStringLiteral("Sorbel")) && shown.endsWith(QStringLiteral(" 23:59:58")), qPrintable(shown));
    QVERIFY(bar.fontMetrics().horizontalAdvance(shown) <= bar.TitleRect().width());
}

// With the desktop's font as a Plasma desktop sets it in kdeglobals, which
// gives the menus a font of their own: every title of the menu bar is on the
// bar (none behind its "»"), and every item of every menu is drawn whole:
// the same as when its item is given all the room it could want.
void DesktopFontsTest::menusShowEveryTitleAndItemWhole() {
    if (!DesktopFontFromKdeglobals()) QSKIP("the menus' font comes from kdeglobals");
    const std::unique_ptr<Form1> form1 = test::OpenForm1();
    QVERIFY(form1 != nullptr);
    QMenuBar* bar = form1->menuBar();
    auto* extension = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(extension == nullptr || extension->isHidden());
    for (QAction* title : bar->actions()) {
        const QRect at = bar->actionGeometry(title);
        QVERIFY2(!at.isEmpty() && bar->rect().contains(at),
                 qPrintable(QStringLiteral("«%1» at %2 on a bar %3 wide").arg(title->text(), RectText(at)).arg(bar->width())));
        QMenu* menu = title->menu();
        if (menu == nullptr) continue;
        menu->ensurePolished();
        menu->adjustSize();
        for (QAction* action : menu->actions()) {
            QStyleOptionMenuItem option;
            option.initFrom(menu);
            option.state |= QStyle::State_Enabled;
            option.text = action->text();
            option.menuItemType = QStyleOptionMenuItem::Normal;
            option.checkType = QStyleOptionMenuItem::NotCheckable;
            option.font = menu->font();
            option.fontMetrics = menu->fontMetrics();
            option.rect = menu->actionGeometry(action);
            option.menuRect = menu->rect();
            const auto drawn = [&](int room) {
                QStyleOptionMenuItem item = option;
                item.rect.setWidth(option.rect.width() + room);
                QImage image(item.rect.size() + QSize(item.rect.x(), item.rect.y()), QImage::Format_RGB32);
                image.fill(Qt::white);
                QPainter painter(&image);
                menu->style()->drawControl(QStyle::CE_MenuItem, &item, &painter, menu);
                painter.end();
                // Up to where the item's right border starts.
                return image.copy(0, 0, option.rect.right() - option.rect.height(), image.height());
            };
            QVERIFY2(drawn(0) == drawn(400),
                     qPrintable(QStringLiteral("«%1» in %2 px: cut short").arg(action->text()).arg(option.rect.width())));
        }
    }
}

int main(int argc, char* argv[]) {
    QTemporaryDir scratch;
    if (!scratch.isValid()) return 2;
    for (const char* name : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "HOME"})
        qputenv(name, scratch.path().toUtf8());
    // As a Plasma session sets it: the desktop's name, and its font in
    // kdeglobals, which Qt's own KDE theme reads.
    if (DesktopFontFromKdeglobals()) {
        QFile kdeglobals(scratch.filePath(QStringLiteral("kdeglobals")));
        if (!kdeglobals.open(QIODevice::WriteOnly)) return 2;
        kdeglobals.write("[General]\nfont=" + qgetenv("SORBEL_KDEGLOBALS_FONT") + "\n");
        kdeglobals.close();
        qputenv("XDG_CURRENT_DESKTOP", "KDE");
        qputenv("KDE_SESSION_VERSION", "5");
    }
    QApplication app(argc, argv);
    toolkit::InitialiseToolkit();
    DesktopFontsTest test(QApplication::font());
    return QTest::qExec(&test, argc, argv);
}

#include "desktop_fonts_test.moc"
