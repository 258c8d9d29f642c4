#pragma once

#include <QCalendarWidget>
#include <QDate>

namespace sorbel::toolkit {

// A month calendar whose day, month and year are set one at a time, in any
// order, from whatever date it shows. Each setter keeps the other two parts as
// last set, and a day the month shown does not have (31 while April is shown)
// is not refused: the last day of that month is shown meanwhile, and the day
// itself is kept for the next month or year set. So day, month and year set in
// turn always end on exactly that date, selected and in view.
class MonthCalendar : public QCalendarWidget {
    Q_OBJECT
public:
    explicit MonthCalendar(QWidget* parent = nullptr);

    // Each returns false, changing nothing, for a value out of range
    // (day 1-31, month 1-12, a year 1-9999 within the calendar's range).
    bool SetDay(int day);
    bool SetMonth(int month);
    bool SetYear(int year);

    int Day() const { return selectedDate().day(); }
    int Month() const { return selectedDate().month(); }
    int Year() const { return selectedDate().year(); }

private:
    bool Show(int day, int month, int year);
    void TakeSelection();

    // As last set; day_ may exceed the length of the month shown.
    int day_ = 1;
    int month_ = 1;
    int year_ = 2000;
    bool showing_ = false;
};

}  // namespace sorbel::toolkit
