#include "toolkit/month_calendar.h"

#include <algorithm>

namespace sorbel::toolkit {

MonthCalendar::MonthCalendar(QWidget* parent) : QCalendarWidget(parent) {
    // The program speaks Japanese whatever the desktop's language, and the
    // month must fit a small window: no week numbers, one-letter day names.
    setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    // The date is set by the program and by clicks. Qt's type-a-date editor,
    // which a typed digit would open, is not part of that, and it leaks when
    // the window is closed while it is open.
    setDateEditEnabled(false);
    TakeSelection();
    // A date the user picks is the one the next setter starts from.
    connect(this, &QCalendarWidget::selectionChanged, this, [this] {
        if (!showing_) TakeSelection();
    });
}

bool MonthCalendar::SetDay(int day) { return day >= 1 && day <= 31 && Show(day, month_, year_); }

bool MonthCalendar::SetMonth(int month) { return month >= 1 && month <= 12 && Show(day_, month, year_); }

bool MonthCalendar::SetYear(int year) {
    return year >= std::max(1, minimumDate().year()) && year <= std::min(9999, maximumDate().year()) &&
           Show(day_, month_, year);
}

bool MonthCalendar::Show(int day, int month, int year) {
    const QDate first(year, month, 1);
    if (!first.isValid()) return false;
    const QDate date(year, month, std::min(day, first.daysInMonth()));
    if (date < minimumDate() || date > maximumDate()) return false;
    day_ = day;
    month_ = month;
    year_ = year;
    showing_ = true;
    setSelectedDate(date);
    setCurrentPage(year, month);
    showing_ = false;
    return true;
}

void MonthCalendar::TakeSelection() {
    const QDate date = selectedDate();
    day_ = date.day();
    month_ = date.month();
    year_ = date.year();
}

}  // namespace sorbel::toolkit
