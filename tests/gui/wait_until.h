#pragma once

#include <QTest>

// Waits, handling events, until a condition holds, then checks it as QVERIFY or
// QCOMPARE would, with their messages. Qt 6.8's own QTRY_* macros narrow their
// timeout from a std::chrono count to int inside their expansion, which
// -Wconversion reports in our files; QTest::qWaitFor is a plain function that
// takes milliseconds as an int on every Qt 6.
#define SORBEL_TRY_VERIFY_WITH_TIMEOUT(expr, timeoutMs)               \
    do {                                                              \
        (void)QTest::qWaitFor([&] { return bool(expr); }, timeoutMs); \
        QVERIFY(expr);                                                \
    } while (false)

#define SORBEL_TRY_COMPARE_WITH_TIMEOUT(actual, expected, timeoutMs)              \
    do {                                                                          \
        (void)QTest::qWaitFor([&] { return (actual) == (expected); }, timeoutMs); \
        QCOMPARE(actual, expected);                                               \
    } while (false)

// How long a test waits for what the window system does at its own pace: a
// window framed, shown, given the keyboard. Generous, since on a machine
// running many tests at once an X server, a window manager or a compositor
// can take seconds; a wait that is met returns at once.
inline constexpr int kWindowWaitMs = 20000;

#define SORBEL_TRY_VERIFY(expr) SORBEL_TRY_VERIFY_WITH_TIMEOUT(expr, kWindowWaitMs)
#define SORBEL_TRY_COMPARE(actual, expected) SORBEL_TRY_COMPARE_WITH_TIMEOUT(actual, expected, kWindowWaitMs)
