// Form1 as a Wayland compositor shows it: run natively on Qt's wayland
// platform by form1_wayland.sh, inside the weston the script starts.
#include <QGuiApplication>
#include <QMenuBar>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "accessory/form2.h"
#include "accessory/form4.h"
#include "colors/form5.h"
#include "tests/gui/gui_test_support.h"
#include "tests/gui/wait_until.h"
#include "toolkit/title_bar.h"

using sorbel::Form1;
using sorbel::test::Control;

namespace {

// Remembers whether the window was ever in `state`.
struct StateRecorder : QObject {
    bool entered = false;
    StateRecorder(QWidget* window, Qt::WindowState state) : window_(window), state_(state) {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange && window_->windowState().testFlag(state_)) entered = true;
        return false;
    }

private:
    QWidget* window_;
    Qt::WindowState state_;
};

std::unique_ptr<Form1> ShownForm1() {
    auto form = std::make_unique<Form1>(Form1::Options{{}, 96.0});
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get(), kWindowWaitMs)) return nullptr;
    return form;
}

}  // namespace

class Form1WaylandTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void ownTitleBarWithMinimiseAndCloseOnly();
    void aMaximiseOrFullScreenIsUndone_data();
    void aMaximiseOrFullScreenIsUndone();
    void resizingKeepsEveryControlInPlace();
    void itsEdgesOfferResizing_data();
    void itsEdgesOfferResizing();
    void modalWindowsOfferTheirButtons_data();
    void modalWindowsOfferTheirButtons();
};

void Form1WaylandTest::initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland")); }

void Form1WaylandTest::ownTitleBarWithMinimiseAndCloseOnly() {
    auto form = ShownForm1();
    QVERIFY(form);
    // Qt's own decoration, which always draws a maximise button, is off.
    QCOMPARE(form->windowHandle()->frameMargins(), QMargins());
    const auto* bar = form->findChild<sorbel::toolkit::TitleBar*>();
    QVERIFY(bar != nullptr);
    QStringList buttons;
    for (const QToolButton* button : bar->findChildren<QToolButton*>()) buttons << button->objectName();
    QCOMPARE(buttons, QStringList({QStringLiteral("TitleBarMinimise"), QStringLiteral("TitleBarClose")}));
    // The bar sits above the menu bar; the client area keeps its design size.
    QCOMPARE(bar->geometry(), QRect(0, 0, form->width(), bar->Height()));
    QCOMPARE(form->menuBar()->y(), bar->Height());
    QCOMPARE(form->centralWidget()->size(), QSize(420, 292));
    QCOMPARE(form->size(), QSize(420, 292 + form->menuBar()->height() + bar->Height()));
}

void Form1WaylandTest::aMaximiseOrFullScreenIsUndone_data() {
    QTest::addColumn<Qt::WindowState>("state");
    QTest::newRow("maximised") << Qt::WindowMaximized;
    QTest::newRow("full screen") << Qt::WindowFullScreen;
}

// What the compositor does on its own keys (weston's Super+Shift+M, and
// Super+Shift+F) is what it does on this request: the window must come
// back at once, at its size, and stay connected.
void Form1WaylandTest::aMaximiseOrFullScreenIsUndone() {
    QFETCH(Qt::WindowState, state);
    auto form = ShownForm1();
    QVERIFY(form);
    const QSize designed = form->size();
    StateRecorder states(form.get(), state);
    form->windowHandle()->setWindowStates(state);
    SORBEL_TRY_VERIFY(states.entered);
    SORBEL_TRY_VERIFY(!form->windowState().testFlag(state));
    SORBEL_TRY_COMPARE(form->size(), designed);
    // A compositor that still took it for maximised would say so again, or
    // end the connection over the size.
    QTest::qWait(500);
    QCOMPARE(form->windowState() & state, Qt::WindowStates());
    QCOMPARE(form->size(), designed);
    QVERIFY(form->windowHandle()->isExposed());
    QVERIFY(form->updatesEnabled());
}

// Enlarged, the window shows more of its back colour; never smaller than designed.
void Form1WaylandTest::resizingKeepsEveryControlInPlace() {
    auto form = ShownForm1();
    QVERIFY(form);
    const QSize designed = form->size();
    QCOMPARE(form->minimumSize(), designed);
    QVERIFY(form->maximumSize().width() > 4000);
    const QRect label1 = Control(*form, "Label1")->geometry();
    const QRect keypad = Control(*form, "Frame1")->geometry();
    form->resize(designed + QSize(120, 90));
    SORBEL_TRY_COMPARE(form->size(), designed + QSize(120, 90));
    QCOMPARE(form->centralWidget()->size(), QSize(540, 382));
    QCOMPARE(Control(*form, "Label1")->geometry(), label1);
    QCOMPARE(Control(*form, "Frame1")->geometry(), keypad);
    form->resize(designed - QSize(50, 50));
    SORBEL_TRY_COMPARE(form->size(), designed);
}

void Form1WaylandTest::itsEdgesOfferResizing_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QPointF>("at");  // a share of the window's width and height; negative from the far edge
    QTest::addColumn<Qt::CursorShape>("cursor");
    struct Place {
        const char* name;
        QPointF at;
        Qt::CursorShape cursor;
    };
    const Place places[] = {
        {"left edge", {0, 0.5}, Qt::SizeHorCursor},
        {"right edge", {-0.0, 0.5}, Qt::SizeHorCursor},
        {"top edge", {0.5, 0}, Qt::SizeVerCursor},
        {"bottom edge", {0.5, -0.0}, Qt::SizeVerCursor},
        {"top left corner", {0, 0}, Qt::SizeFDiagCursor},
        {"bottom right corner", {-0.0, -0.0}, Qt::SizeFDiagCursor},
        {"bottom left corner", {0, -0.0}, Qt::SizeBDiagCursor},
        {"inside", {0.5, 0.5}, Qt::ArrowCursor},
    };
    for (const char* window : {"Form1", "Form5"}) {
        for (const Place& p : places) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(window), QLatin1String(p.name))))
                << QString::fromLatin1(window) << p.at << p.cursor;
        }
    }
}

// A window the program draws its own bar on has no frame of the
// compositor's to drag: near each of its edges and corners the pointer
// shows the way it would resize, and a press there asks the compositor to
// resize from that edge. (The press itself needs the compositor's own input,
// which a test program cannot make.)
void Form1WaylandTest::itsEdgesOfferResizing() {
    QFETCH(QString, window);
    QFETCH(QPointF, at);
    QFETCH(Qt::CursorShape, cursor);
    auto form = ShownForm1();
    QVERIFY(form);
    sorbel::ColorTable table;
    std::unique_ptr<sorbel::Form5> colours;
    QWidget* shown = form.get();
    if (window == QStringLiteral("Form5")) {
        colours = std::make_unique<sorbel::Form5>(*form, table, sorbel::ColorSettingsOptions{});
        colours->setAttribute(Qt::WA_DeleteOnClose, false);
        colours->show();
        QVERIFY(QTest::qWaitForWindowExposed(colours.get(), kWindowWaitMs));
        shown = colours.get();
    }
    // A pixel inside the window from the edge the share counts from.
    const auto place = [](double share, int length) {
        if (std::signbit(share)) return length - 2;
        return std::clamp(static_cast<int>(share * length), 1, length - 2);
    };
    const QPoint point(place(at.x(), shown->width()), place(at.y(), shown->height()));
    QTest::mouseMove(shown->windowHandle(), point);
    QCOMPARE(shown->cursor().shape(), cursor);
}

void Form1WaylandTest::modalWindowsOfferTheirButtons_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("expected");
    const QStringList closeOnly{QStringLiteral("TitleBarClose")};
    QTest::newRow("version") << "Form2" << closeOnly;
    QTest::newRow("calendar") << "Form4" << closeOnly;
    QTest::newRow("colours") << "Form5" << QStringList{QStringLiteral("TitleBarMaximise"), QStringLiteral("TitleBarClose")};
}

// The windows the menu commands open: never a minimise button. Minimised,
// the window it blocks would take no input, and here nothing could bring it
// back: a compositor does not tell the program. The colour window, sizable
// by design, can be maximised and restored from its bar.
void Form1WaylandTest::modalWindowsOfferTheirButtons() {
    QFETCH(QString, window);
    QFETCH(QStringList, expected);
    auto form = ShownForm1();
    QVERIFY(form);
    sorbel::ColorTable table;
    std::unique_ptr<QWidget> shown;
    if (window == QStringLiteral("Form2")) shown = std::make_unique<sorbel::Form2>(form.get(), form->DesignScale());
    if (window == QStringLiteral("Form4"))
        shown = std::make_unique<sorbel::Form4>(form.get(), form->DesignScale(), sorbel::SystemClock());
    if (window == QStringLiteral("Form5")) shown = std::make_unique<sorbel::Form5>(*form, table, sorbel::ColorSettingsOptions{});
    shown->setAttribute(Qt::WA_DeleteOnClose, false);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get(), kWindowWaitMs));
    QCOMPARE(shown->windowHandle()->frameMargins(), QMargins());
    const auto* bar = shown->findChild<sorbel::toolkit::TitleBar*>();
    QVERIFY(bar != nullptr);
    QStringList buttons;
    for (const QToolButton* button : bar->findChildren<QToolButton*>()) buttons << button->objectName();
    QCOMPARE(buttons, expected);
    // Everything the design places sits below the bar.
    QCOMPARE(bar->geometry(), QRect(0, 0, shown->width(), bar->Height()));
    for (const QWidget* child : shown->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child != bar && child->isVisible()) QVERIFY2(child->y() >= bar->Height(), qPrintable(child->objectName()));
    }
    // A compositor's own maximise leaves the tool windows at their size, and
    // the program connected: at a fixed size weston would end it. Full
    // screen is undone for all of them.
    const QSize size = shown->size();
    const bool maximisable = expected.contains(QStringLiteral("TitleBarMaximise"));
    for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen, Qt::WindowMaximized}) {
        if (state == Qt::WindowMaximized && maximisable) continue;
        shown->windowHandle()->setWindowStates(state);
        QTest::qWait(300);
        QVERIFY(shown->windowHandle()->isExposed());
        SORBEL_TRY_COMPARE(shown->size(), size);
        QVERIFY(!shown->windowState().testFlag(state));
        QVERIFY(form->windowHandle()->isExposed());
    }
    if (!maximisable) return;
    // Maximised from its bar, and back; the button says which it does.
    auto* maximise = bar->findChild<QToolButton*>(QStringLiteral("TitleBarMaximise"));
    QCOMPARE(maximise->accessibleName(), QStringLiteral("最大化"));
    maximise->click();
    SORBEL_TRY_VERIFY(shown->isMaximized());
    SORBEL_TRY_VERIFY(shown->width() > size.width());
    QCOMPARE(maximise->accessibleName(), QStringLiteral("元に戻す"));
    maximise->click();
    SORBEL_TRY_VERIFY(!shown->isMaximized());
    SORBEL_TRY_COMPARE(shown->size(), size);
    QCOMPARE(maximise->accessibleName(), QStringLiteral("最大化"));
}

SORBEL_GUI_TEST_MAIN(Form1WaylandTest)
#include "form1_wayland_test.moc"
