#pragma once

#include <QCalendarWidget>
#include <QDate>
#include <QFont>
#include <QIcon>
#include <QTextCharFormat>

namespace sorbel::toolkit {

// A month calendar whose day, month and year are set one at a time, in any
// order, from whatever date it shows. Each setter keeps the other two parts as
// last set, and a day the month shown does not have (31 while April is shown)
// is not refused: the last day of that month is shown meanwhile, and the day
// itself is kept for the next month or year set. So day, month and year set in
// turn always end on exactly that date, selected and in view.
//
// Like the platform control the designs were made with, it lays its whole
// month (the line with month and year, the day names and all six weeks) inside
// the rectangle it is given, whatever font the desktop gives it: it draws in
// that font where the month fits, else in the largest smaller size that does.
class MonthCalendar : public QCalendarWidget {
    Q_OBJECT
public:
    // The smallest face still comfortably read; a rectangle that needs a
    // smaller one is a fault of the design.
    static constexpr int kSmallestPixels = 8;

    explicit MonthCalendar(QWidget* parent = nullptr);

    // Each returns false, changing nothing, for a value out of range
    // (day 1-31, month 1-12, a year 1-9999 within the calendar's range).
    bool SetDay(int day);
    bool SetMonth(int month);
    bool SetYear(int year);

    int Day() const { return selectedDate().day(); }
    int Month() const { return selectedDate().month(); }
    int Year() const { return selectedDate().year(); }

    // False when the month does not fit even at kSmallestPixels: it is then
    // drawn at that size, and cut.
    bool WholeMonthFits() const { return fits_; }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool Show(int day, int month, int year);
    void TakeSelection();
    void FitFont();
    void DrawIn(const QFont& font);
    bool MonthFits() const;
    void FollowContrast();

    // As last set; day_ may exceed the length of the month shown.
    int day_ = 1;
    int month_ = 1;
    int year_ = 2000;
    bool showing_ = false;

    // The font it was given, which it draws in where the month fits.
    QFont given_;
    QSize fittedTo_;
    bool fitting_ = false;
    bool fits_ = true;

    // Qt's red weekends and green month arrows, set aside while high
    // contrast draws the calendar in the theme's colours alone.
    bool contrast_ = false;
    QTextCharFormat saturday_;
    QTextCharFormat sunday_;
    QIcon previous_;
    QIcon next_;
};

}  // namespace sorbel::toolkit
