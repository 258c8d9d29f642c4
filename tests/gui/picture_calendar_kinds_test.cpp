// The two control kinds the accessory windows brought to the toolkit: a
// picture stretched over its control and a month calendar set part by part.
#include <QTest>
#include <QToolButton>
#include <array>
#include <utility>

#include "tests/gui/gui_test_support.h"
#include "toolkit/control_table.h"
#include "toolkit/month_calendar.h"
#include "toolkit/picture.h"
#include "toolkit/program_icon.h"

using namespace sorbel::toolkit;
using sorbel::kNoIndex;

// Checks a month calendar whose date is set by day, month and year separately, and a picture
// scaled to its control, first on their own and then as BuildControls makes them from table rows.
// The calendar tests depend on one rule: a day too long for the month on show is shown as that
// month's last day but kept, so later setters can bring it back. Each test builds its own widgets,
// so no state passes between them and their order does not matter.
class PictureCalendarKindsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row, so the two names must change together.
    void setInTurnEndsOnTheDate_data();
    void setInTurnEndsOnTheDate();
    void outOfRangeValuesChangeNothing();
    void aPickedDateIsWhereTheNextSetterStarts();
    void typedDigitsOpenNoDateEditor();
    void monthButtonsSayWhereTheyLead();
    void pictureIsStretchedOverTheControl_data();
    void pictureIsStretchedOverTheControl();
    void builderMakesBothKinds();
};

void PictureCalendarKindsTest::setInTurnEndsOnTheDate_data() {
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("afterDay");  // what shows between the steps
    QTest::addColumn<QDate>("afterMonth");
    QTest::newRow("31 January shown, today 30 April")
        << QDate(2024, 1, 31) << QDate(2024, 4, 30) << QDate(2024, 1, 30) << QDate(2024, 4, 30);
    // SetDay(31) can only show 30 April, but 31 is kept, so SetMonth(5) lands on 31 May. Were the
    // clamped 30 kept instead, the result would be 30 May.
    QTest::newRow("30 April shown, today 31 May")
        << QDate(2024, 4, 30) << QDate(2024, 5, 31) << QDate(2024, 4, 30) << QDate(2024, 5, 31);
    QTest::newRow("February shown, today 31 March")
        << QDate(2023, 2, 10) << QDate(2023, 3, 31) << QDate(2023, 2, 28) << QDate(2023, 3, 31);
    // The kept day has to outlast two steps: 29 January, then 28 February because 2023 has no
    // 29th, and only SetYear(2024) brings the 29th back.
    QTest::newRow("a year without 29 February shown, today 29 February")
        << QDate(2023, 1, 31) << QDate(2024, 2, 29) << QDate(2023, 1, 29) << QDate(2023, 2, 28);
    QTest::newRow("29 February shown, today 28 February a year on")
        << QDate(2024, 2, 29) << QDate(2025, 2, 28) << QDate(2024, 2, 28) << QDate(2024, 2, 28);
    QTest::newRow("31 December shown, today 1 January")
        << QDate(2023, 12, 31) << QDate(2024, 1, 1) << QDate(2023, 12, 1) << QDate(2023, 1, 1);
}

void PictureCalendarKindsTest::setInTurnEndsOnTheDate() {
    QFETCH(QDate, shown);
    QFETCH(QDate, today);
    QFETCH(QDate, afterDay);
    QFETCH(QDate, afterMonth);
    MonthCalendar calendar;
    calendar.setSelectedDate(shown);

    // The intermediate dates in the rows hold for this order only: day, then month, then year. A
    // clamped day still counts as success, so the setter returns true even when it shows an
    // earlier day.
    QVERIFY(calendar.SetDay(today.day()));
    QCOMPARE(calendar.selectedDate(), afterDay);
    QVERIFY(calendar.SetMonth(today.month()));
    QCOMPARE(calendar.selectedDate(), afterMonth);
    QVERIFY(calendar.SetYear(today.year()));

    QCOMPARE(calendar.selectedDate(), today);
    // The page on view is checked apart from the selection, since a calendar can show one month
    // while its selected date lies in another.
    QCOMPARE(calendar.yearShown(), today.year());
    QCOMPARE(calendar.monthShown(), today.month());
    QCOMPARE(calendar.Day(), today.day());
    QCOMPARE(calendar.Month(), today.month());
    QCOMPARE(calendar.Year(), today.year());
}

void PictureCalendarKindsTest::outOfRangeValuesChangeNothing() {
    MonthCalendar calendar;
    const QDate date(2024, 4, 30);
    calendar.setSelectedDate(date);
    // 31 is the highest day accepted whatever month is shown. A day from 1 to 31 that the month
    // lacks is clamped, while anything outside that range is refused with false.
    for (const int day : {0, 32, -1}) QVERIFY(!calendar.SetDay(day));
    for (const int month : {0, 13}) QVERIFY(!calendar.SetMonth(month));
    for (const int year : {0, 10000}) QVERIFY(!calendar.SetYear(year));
    QCOMPARE(calendar.selectedDate(), date);
    // And what was refused is not remembered either.
    QVERIFY(calendar.SetMonth(5));
    // May has 31 days, so nothing is clamped here and the 30 can only be the day set at the start.
    QCOMPARE(calendar.selectedDate(), QDate(2024, 5, 30));
}

void PictureCalendarKindsTest::aPickedDateIsWhereTheNextSetterStarts() {
    MonthCalendar calendar;
    calendar.setSelectedDate(QDate(2024, 1, 31));
    QVERIFY(calendar.SetMonth(2));  // 31 kept, 29 February shown
    QCOMPARE(calendar.selectedDate(), QDate(2024, 2, 29));
    // Selecting a date must replace the kept 31 with 10. If the old day survived, SetMonth(3)
    // would jump to 31 March.
    calendar.setSelectedDate(QDate(2024, 2, 10));  // as a click would
    QVERIFY(calendar.SetMonth(3));
    QCOMPARE(calendar.selectedDate(), QDate(2024, 3, 10));
}

// Only the program and clicks set the date: typing a date into the calendar
// is not offered, so digits typed there change nothing and open nothing.
void PictureCalendarKindsTest::typedDigitsOpenNoDateEditor() {
    MonthCalendar calendar;
    calendar.setSelectedDate(QDate(2024, 5, 17));
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar, kWindowWaitMs));
    // QTest sends keys straight to the widget it is given, without following the focus proxy, so
    // the widget that really takes the keyboard is looked up first.
    QWidget* view = calendar.focusProxy() != nullptr ? calendar.focusProxy() : &calendar;
    // Counts visible descendants at any depth, so an editor that pops up inside the calendar
    // raises the number whatever its class or name.
    const auto visibleParts = [&calendar] {
        int n = 0;
        for (const QWidget* w : calendar.findChildren<QWidget*>())
            if (w->isVisible()) ++n;
        return n;
    };
    const int before = visibleParts();
    // One digit goes in alone and the count is taken at once, because an editor opened by it could
    // be closed again by the Return below and go unnoticed.
    QTest::keyClicks(view, QStringLiteral("2"));
    QCOMPARE(visibleParts(), before);
    QTest::keyClicks(view, QStringLiteral("025"));
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(calendar.selectedDate(), QDate(2024, 5, 17));
}

// A screen reader and a tip say where the month buttons lead.
void PictureCalendarKindsTest::monthButtonsSayWhereTheyLead() {
    MonthCalendar calendar;
    calendar.setSelectedDate(QDate(2024, 5, 17));
    // These are the object names QCalendarWidget gives its own navigation buttons. The lookup
    // depends on them, hence the null check before each button is used.
    const std::pair<const char*, QString> buttons[] = {{"qt_calendar_prevmonth", QStringLiteral("前の月")},
                                                       {"qt_calendar_nextmonth", QStringLiteral("次の月")}};
    for (const auto& [name, said] : buttons) {
        auto* button = calendar.findChild<QToolButton*>(QLatin1String(name));
        QVERIFY2(button != nullptr, name);
        QCOMPARE(button->accessibleName(), said);
        QCOMPARE(button->toolTip(), said);
    }
    // Clicking proves that the button described as leading to the next month does so: the page
    // goes from May to June.
    calendar.findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth"))->click();
    QCOMPARE(calendar.monthShown(), 6);
}

void PictureCalendarKindsTest::pictureIsStretchedOverTheControl_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("62 x 62, the version window at 120 dpi") << QSize(62, 62);
    QTest::newRow("50 x 50, at 96 dpi") << QSize(50, 50);
    QTest::newRow("wider than high") << QSize(96, 40);
}

void PictureCalendarKindsTest::pictureIsStretchedOverTheControl() {
    QFETCH(QSize, size);
    // Both images are brought to the same 32-bit format so that pixel values can be compared
    // directly.
    const QImage icon = ProgramIconImage().convertToFormat(QImage::Format_RGB32);
    Picture picture;
    picture.SetImage(ProgramIconImage());
    picture.resize(size);
    const QImage shot = picture.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The grab is measured in device pixels, so this holds at a device pixel ratio of 1, which the
    // coordinates below also rely on.
    QCOMPARE(shot.size(), size);
    // Every pixel of the icon lands, unblended, where stretching puts it.
    int mismatches = 0;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            // Takes the centre of icon pixel x and finds where it falls in the control. With an
            // icon 32 wide in a control 62 wide, x = 0 gives 0.97, so column 0, and x = 31 gives
            // 61.03, so column 61, the last one. Centres stay clear of the borders between
            // stretched pixels, where rounding could pick the neighbour.
            const int sx = static_cast<int>((x + 0.5) * size.width() / icon.width());
            const int sy = static_cast<int>((y + 0.5) * size.height() / icon.height());
            if (shot.pixel(sx, sy) != icon.pixel(x, y)) ++mismatches;
        }
    }
    QCOMPARE(mismatches, 0);
}

void PictureCalendarKindsTest::builderMakesBothKinds() {
    // The rows differ in what the checks below look for: the calendar is a tab stop without a
    // caption, the picture has a caption but no flags.
    constexpr std::array rows = std::to_array<ControlRow>({
        {"Calendar1", kNoIndex, ControlKind::MonthCalendar, "", "", {120, 120, 3012, 2052}, kStandardColor,
         kStandardColor, {}, kTabStop, ""},
        {"Image1", kNoIndex, ControlKind::Picture, "アイコン", "", {2640, 120, 744, 744}, kStandardColor,
         kStandardColor, {}, kNoFlags, ""},
    });
    QWidget window;
    // A black window must not make the calendar black: it keeps its own colours.
    SetBackColor(&window, Qt::black);
    SetForeColor(&window, Qt::gray);
    // At 120 dpi the table's units divide by 12: the calendar's 120, 120, 3012, 2052 become 10,
    // 10, 251, 171, and the picture's 744 becomes 62.
    const ControlSet set = BuildControls(&window, rows, Scale(120));

    auto* calendar = set.Get<MonthCalendar>("Calendar1");
    QVERIFY(calendar != nullptr);
    QCOMPARE(calendar->objectName(), QStringLiteral("Calendar1"));
    QCOMPARE(calendar->geometry(), QRect(10, 10, 251, 171));
    QCOMPARE(calendar->focusPolicy(), Qt::StrongFocus);
    // If the calendar hands its focus to an inner widget, that one must accept Tab and clicks too,
    // or the tab stop would not work.
    QVERIFY(calendar->focusProxy() == nullptr || calendar->focusProxy()->focusPolicy() == Qt::StrongFocus);
    QCOMPARE(calendar->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
    QCOMPARE(calendar->palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::WindowText));

    auto* picture = set.Get<Picture>("Image1");
    QVERIFY(picture != nullptr);
    QCOMPARE(picture->geometry(), QRect(220, 10, 62, 62));
    QCOMPARE(picture->focusPolicy(), Qt::NoFocus);
    // The picture's caption serves as its accessible name.
    QCOMPARE(picture->accessibleName(), QStringLiteral("アイコン"));
    // The builder leaves the picture empty; its image has to be given separately through SetImage.
    QVERIFY(picture->Image().isNull());
}

// The class is declared in a source file, so the moc output for its Q_OBJECT has to be included
// after it, or its meta-object would be undefined at link time.
SORBEL_GUI_TEST_MAIN(PictureCalendarKindsTest)
#include "picture_calendar_kinds_test.moc"
