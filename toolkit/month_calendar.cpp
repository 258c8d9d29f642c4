#include "toolkit/month_calendar.h"

#include <QEvent>
#include <QFontInfo>
#include <QHeaderView>
#include <QPainter>
#include <QTableView>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "toolkit/high_contrast.h"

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
    // A row or column is as small as its text needs: by default a column is
    // never narrower than the widest glyph the face has, which in a face
    // covering many scripts is far wider than a day's number, and the month
    // would not fit.
    if (auto* view = findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"))) {
        view->horizontalHeader()->setMinimumSectionSize(1);
        view->verticalHeader()->setMinimumSectionSize(1);
    }
    // Qt gives its month buttons neither a name nor a tip: a screen reader
    // would say only that they are buttons.
    for (const auto& [name, text] : {std::pair{"qt_calendar_prevmonth", "前の月"}, std::pair{"qt_calendar_nextmonth", "次の月"}}) {
        if (auto* button = findChild<QToolButton*>(QLatin1String(name))) {
            button->setAccessibleName(QString::fromUtf8(text));
            button->setToolTip(QString::fromUtf8(text));
        }
    }
    saturday_ = weekdayTextFormat(Qt::Saturday);
    sunday_ = weekdayTextFormat(Qt::Sunday);
    if (auto* button = findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth"))) previous_ = button->icon();
    if (auto* button = findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth"))) next_ = button->icon();
    given_ = font();
    // Made while high contrast shows, it starts in the theme's colours.
    FollowContrast();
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

void MonthCalendar::changeEvent(QEvent* event) {
    QCalendarWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange && !fitting_) {
        given_ = font();
        fittedTo_ = QSize();
        FitFont();
    }
    if (event->type() == QEvent::PaletteChange) FollowContrast();
}

namespace {

// An arrow pointing left or right, in `color` alone, for a month button.
QIcon Arrow(bool left, const QSize& size, const QColor& color) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const qreal w = size.width();
    const qreal h = size.height();
    const QPolygonF arrow = left ? QPolygonF({QPointF(w * 0.25, h * 0.5), QPointF(w * 0.7, h * 0.2), QPointF(w * 0.7, h * 0.8)})
                                 : QPolygonF({QPointF(w * 0.75, h * 0.5), QPointF(w * 0.3, h * 0.2), QPointF(w * 0.3, h * 0.8)});
    painter.drawPolygon(arrow);
    painter.end();
    return QIcon(pixmap);
}

}  // namespace

// Windows draws a calendar in high contrast in the theme's colours alone:
// weekends in the text colour like every day, the month arrows (Qt's are
// green) in the colour of the text on the navigation line.
void MonthCalendar::FollowContrast() {
    const bool contrast = ShownContrastTheme().has_value() && !KeepsOwnColors(this);
    const QColor arrows = palette().color(QPalette::HighlightedText);
    if (contrast == contrast_ && !contrast) return;
    contrast_ = contrast;
    setWeekdayTextFormat(Qt::Saturday, contrast ? QTextCharFormat() : saturday_);
    setWeekdayTextFormat(Qt::Sunday, contrast ? QTextCharFormat() : sunday_);
    for (const bool previous : {true, false}) {
        const char* name = previous ? "qt_calendar_prevmonth" : "qt_calendar_nextmonth";
        if (auto* button = findChild<QToolButton*>(QLatin1String(name))) {
            const bool left = previous != isRightToLeft();
            button->setIcon(contrast ? Arrow(left, button->iconSize(), arrows) : previous ? previous_ : next_);
        }
    }
}

void MonthCalendar::resizeEvent(QResizeEvent* event) {
    FitFont();
    QCalendarWidget::resizeEvent(event);
}

// Tried from the given size down, a pixel at a time: where the given font
// fits, nothing changes.
void MonthCalendar::FitFont() {
    if (fitting_ || size() == fittedTo_ || size().isEmpty()) return;
    fitting_ = true;
    fittedTo_ = size();
    const int given = QFontInfo(given_).pixelSize();
    fits_ = false;
    for (int pixels = given; pixels >= std::min(given, kSmallestPixels) && !fits_; --pixels) {
        QFont face = given_;
        if (pixels != given) face.setPixelSize(pixels);
        DrawIn(face);
        fits_ = MonthFits();
    }
    fitting_ = false;
}

void MonthCalendar::DrawIn(const QFont& face) {
    setFont(face);
    // The month and year are drawn bold in fonts of their own. Qt 6.4 and 6.8
    // set only the weight in them, so the calendar's size reaches them anyway;
    // given here whole, they follow the days even where a style or another
    // Qt sets more.
    QFont bold = face;
    bold.setBold(true);
    for (const char* name : {"qt_calendar_monthbutton", "qt_calendar_yearbutton"}) {
        if (auto* button = findChild<QToolButton*>(QLatin1String(name))) button->setFont(bold);
    }
}

// The calendar's own measure of what its navigation line and its day names
// and weeks, each in a row and column of its own, need at the least.
bool MonthCalendar::MonthFits() const {
    const QSize needed = minimumSizeHint();
    return needed.width() <= width() && needed.height() <= height();
}

}  // namespace sorbel::toolkit
