#pragma once

// The captions of all four windows, opened together over one calculator as a
// user may have them, judged by caption_ink.h.
#include <QDateTime>
#include <QDir>
#include <QtTest>
#include <initializer_list>

#include "accessory/form2.h"
#include "accessory/form4.h"
#include "colors/form5.h"
#include "colors/form5_design.h"
#include "mainwindow/form1.h"
#include "mainwindow/form1_design.h"
#include "tests/gui/caption_ink.h"
#include "tests/gui/wait_until.h"

namespace sorbel::test {

// The captions that `wanted` picks and that do not show whole (or were made
// smaller without need), in `form1`
// and in the colour, version and calendar windows opened over it; a window
// that never showed is named too.
template <class Wanted>
QStringList CaptionsUnseenInEveryWindow(Form1& form1, Wanted wanted) {
    const toolkit::Scale scale = form1.DesignScale();
    ColorTable table;
    Form5 form5(form1, table, ColorSettingsOptions{QDir::homePath() + QLatin1Char('/'), {}});
    Form2 form2(&form1, scale);
    Form4 form4(&form1, scale, [] { return QDateTime(QDate(2026, 5, 30), QTime(12, 0)); });
    QStringList unseen;
    for (QWidget* window : std::initializer_list<QWidget*>{&form5, &form2, &form4}) {
        window->show();
        if (!QTest::qWaitForWindowExposed(window, kWindowWaitMs))
            unseen << window->objectName() + QStringLiteral(" never shown");
    }
    unseen << CaptionsUnseen(form1, Form1Controls(), scale, wanted) << CaptionsUnseen(form5, Form5Controls(), scale, wanted)
           << CaptionsUnseen(form2, Form2Controls(), scale, wanted) << CaptionsUnseen(form4, Form4Controls(), scale, wanted);
    return unseen;
}

}  // namespace sorbel::test
