// What a window draws for its device pixel ratio follows the ratio it is
// painted at, not the one it was built at. Run on two offscreen screens
// (two_screens.json), at 1 and 1.5 (QT_SCREEN_SCALE_FACTORS): a window built
// on the first and moved to the second draws as one built there. On Wayland every window meets this once:
// it is built at the screen's whole ratio and learns its fractional scale
// from the compositor only once it is shown.
#include <QScreen>
#include <QToolButton>
#include <QWindow>

#include "colors/form1_picture.h"
#include "tests/gui/gui_test_support.h"
#include "tests/gui/wait_until.h"
#include "toolkit/picture.h"
#include "toolkit/title_bar.h"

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
    return QTest::qWaitForWindowExposed(&window, kWindowWaitMs) &&
           QTest::qWaitFor([&] { return window.devicePixelRatioF() == Fractional()->devicePixelRatio(); });
}

QImage Shot(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32); }

}  // namespace

class ScreenRatioTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void titleBarGlyphs();
    void smoothPicture();
};

void ScreenRatioTest::initTestCase() {
    QVERIFY2(Whole() != nullptr && Fractional() != nullptr, "screens at 1 and 1.5 (two_screens.json, QT_SCREEN_SCALE_FACTORS)");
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
    QVERIFY(QTest::qWaitForWindowExposed(&moved, kWindowWaitMs));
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

// A picture blended to the pixels it lands on, as the colour window shows the
// calculator, as a picture made on the fractional screen shows it.
void ScreenRatioTest::smoothPicture() {
    const QImage calculator = sorbel::Form1Picture();
    const auto shown = [&](QWidget& window) {
        auto* picture = new Picture(&window);
        picture->SetImage(calculator, sorbel::toolkit::Stretch::Smooth);
        picture->setGeometry(10, 10, 281, 225);  // the colour window's Image1 at 96 dpi
        return picture;
    };
    QWidget moved;
    moved.move(Whole()->geometry().topLeft() + QPoint(40, 40));
    Picture* picture = shown(moved);
    moved.show();
    QVERIFY(QTest::qWaitForWindowExposed(&moved, kWindowWaitMs));
    QCOMPARE(moved.devicePixelRatioF(), 1.0);
    QVERIFY(MovedToFractional(moved));

    QWidget born;
    born.move(Fractional()->geometry().topLeft() + QPoint(40, 40));
    Picture* made = shown(born);
    QVERIFY(MovedToFractional(born));
    const QImage shot = Shot(picture);
    QCOMPARE(shot.devicePixelRatio(), 1.5);
    QVERIFY(shot == Shot(made));
}

SORBEL_GUI_TEST_MAIN(ScreenRatioTest)
#include "screen_ratio_test.moc"
