// What a window draws for its device pixel ratio follows the ratio it is
// painted at, not the one it was built at. Run on two offscreen screens, at
// 1 and 1.5 (two_screens.json): a window built on the first and moved to the
// second draws as one built there. On Wayland every window meets this once:
// it is built at the screen's whole ratio and learns its fractional scale
// from the compositor only once it is shown.
#include <QScreen>
#include <QToolButton>
#include <QWindow>

#include "colors/form5.h"
#include "tests/gui/gui_test_support.h"
#include "tests/gui/wait_until.h"
#include "toolkit/picture.h"
#include "toolkit/title_bar.h"

using sorbel::Form1;
using sorbel::toolkit::Picture;
using sorbel::toolkit::TitleBar;

namespace {

QScreen* ScreenAt(qreal ratio) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->devicePixelRatio() == ratio) return screen;
    }
    return nullptr;
}
QScreen* Whole() { return ScreenAt(1.0); }
QScreen* Fractional() { return ScreenAt(1.5); }

// Shown on the fractional screen; `window` was placed or shown elsewhere.
bool MovedToFractional(QWidget& window) {
    if (window.windowHandle() != nullptr) window.windowHandle()->setScreen(Fractional());
    window.move(Fractional()->geometry().topLeft() + QPoint(40, 40));
    window.show();
    return QTest::qWaitForWindowExposed(&window) &&
           QTest::qWaitFor([&] { return window.devicePixelRatioF() == Fractional()->devicePixelRatio(); });
}

QImage Shot(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32); }

}  // namespace

class ScreenRatioTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void titleBarGlyphs();
    void colourWindowPicture();
};

void ScreenRatioTest::initTestCase() {
    QVERIFY2(Whole() != nullptr && Fractional() != nullptr, "screens at 1 and 1.5 (two_screens.json)");
}

// Each button's glyph, the style's symbol in the bar's colour, as a bar built
// on the fractional screen draws it.
void ScreenRatioTest::titleBarGlyphs() {
    const TitleBar::Buttons all = TitleBar::Buttons(TitleBar::Minimise) | TitleBar::Maximise | TitleBar::Close;
    QWidget moved;
    moved.resize(420, 300);
    moved.move(Whole()->geometry().topLeft() + QPoint(40, 40));
    new TitleBar(&moved, all);
    moved.show();
    QVERIFY(QTest::qWaitForWindowExposed(&moved));
    QCOMPARE(moved.devicePixelRatioF(), 1.0);
    QVERIFY(MovedToFractional(moved));

    QWidget born;
    born.resize(420, 300);
    born.move(Fractional()->geometry().topLeft() + QPoint(40, 40));
    new TitleBar(&born, all);
    QVERIFY(MovedToFractional(born));

    const auto buttons = moved.findChildren<QToolButton*>();
    QCOMPARE(buttons.size(), 3);
    for (QToolButton* button : buttons) {
        const QImage shot = Shot(button);
        QCOMPARE(shot.devicePixelRatio(), 1.5);
        QVERIFY2(shot == Shot(born.findChild<QToolButton*>(button->objectName())), qPrintable(button->objectName()));
    }
}

// The picture of the calculator, blended to the pixels it lands on, as a
// picture made on the fractional screen shows it.
void ScreenRatioTest::colourWindowPicture() {
    Form1 form1;
    sorbel::ColorTable table;
    sorbel::Form5 moved(form1, table, sorbel::ColorSettingsOptions{});
    moved.setAttribute(Qt::WA_DeleteOnClose, false);
    moved.show();
    QVERIFY(QTest::qWaitForWindowExposed(&moved));
    QCOMPARE(moved.devicePixelRatioF(), 1.0);
    QVERIFY(MovedToFractional(moved));
    auto* picture = moved.findChild<Picture*>(QStringLiteral("Image1"));
    QVERIFY(picture != nullptr);

    QWidget born;
    born.move(Fractional()->geometry().topLeft() + QPoint(40, 40));
    auto* made = new Picture(&born);
    made->SetImage(picture->Image(), sorbel::toolkit::Stretch::Smooth);
    made->resize(picture->size());
    QVERIFY(MovedToFractional(born));
    const QImage shot = Shot(picture);
    QCOMPARE(shot.devicePixelRatio(), 1.5);
    QVERIFY(shot == Shot(made));
}

SORBEL_GUI_TEST_MAIN(ScreenRatioTest)
#include "screen_ratio_test.moc"
