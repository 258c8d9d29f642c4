// Every window under a desktop colour scheme set the way a Plasma desktop sets
// it: Qt's KDE platform theme reading the scheme from kdeglobals. Measured
// from the pixels drawn: every key, label and option button whose text or
// ground comes from the desktop reads at 4.5:1, and so does every window's
// own title bar (its buttons at 3:1), an inactive one's title dimmer but at
// 3:1, as the screen shows it once the window has gained or lost the
// keyboard. Every control keeps the colours the
// design and the desktop give it unless its text read below 4.5:1, so under
// the light scheme the designs were made on the windows look as designed; the
// colours the user chose are drawn as they are under any scheme.
// Run by x11_session.sh (the KDE theme needs a real display) with
// SORBEL_COLOR_SCHEME naming a scheme file of /usr/share/color-schemes.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <map>

#include "accessory/form2.h"
#include "accessory/form4.h"
#include "colors/form5.h"
#include "colors/form5_design.h"
#include "mainwindow/form1_design.h"
#include "tests/gui/color_test_support.h"
#include "tests/gui/wait_until.h"
#include "toolkit/readable_colors.h"
#include "toolkit/title_bar.h"

using namespace sorbel;
using namespace sorbel::test;
using toolkit::ContrastRatio;

namespace {

const QString kSchemeFolder = QStringLiteral("/usr/share/color-schemes/");

QString SchemeName() { return qEnvironmentVariable("SORBEL_COLOR_SCHEME"); }

// The scheme's own colour for a role, as the scheme file gives it ("r,g,b").
QColor SchemeColor(const QString& group, const QString& key) {
    const QSettings scheme(kSchemeFolder + SchemeName() + QStringLiteral(".colors"), QSettings::IniFormat);
    const QStringList rgb = scheme.value(group + QLatin1Char('/') + key).toStringList();
    return rgb.size() == 3 ? QColor(rgb[0].toInt(), rgb[1].toInt(), rgb[2].toInt()) : QColor();
}

struct Contrast {
    double ratio = 1;
    QColor text;
    QColor ground;
};

// What is drawn in `area` of `image`: each pixel row's most frequent colour is
// the ground there (a button's face is a gradient, row by row); the text is
// the pixel that stands out most from the ground of its row.
Contrast Measure(const QImage& image, const QRect& area) {
    Contrast worst;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        std::map<QRgb, int> counts;
        for (int x = inside.left(); x <= inside.right(); ++x) ++counts[image.pixel(x, y)];
        const QColor ground(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                                return a.second < b.second;
                            })->first);
        for (const auto& [rgb, count] : counts) {
            const double ratio = ContrastRatio(QColor(rgb), ground);
            if (ratio > worst.ratio) worst = {ratio, QColor(rgb), ground};
        }
    }
    return worst;
}

// Where a control draws its caption, in its own coordinates: the style's
// contents area of a button (not its frame or focus mark, nor the option
// button's circle), a label's inside.
QRect CaptionArea(const QWidget* control) {
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // Inside the focus mark, which the style draws just within the contents.
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).adjusted(2, 2, -2, -2);
    }
    if (const auto* option = qobject_cast<const QRadioButton*>(control)) {
        QStyleOptionButton style;
        style.initFrom(option);
        style.text = option->text();
        return option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option);
    }
    return qobject_cast<const QLabel*>(control)->contentsRect();
}

// A control of one window, whose text or ground the desktop's scheme decides.
struct Case {
    QString window;
    QString control;
};

bool FromDesktop(std::uint32_t value) {
    return value == toolkit::kStandardColor || value == toolkit::kWindowTextColor;
}

// Keys, labels and option buttons with a caption, from a window's design table.
void AddCases(std::vector<Case>& cases, const QString& window, std::span<const toolkit::ControlRow> rows) {
    using toolkit::ControlKind;
    for (const toolkit::ControlRow& row : rows) {
        const bool text = row.kind == ControlKind::PushButton || row.kind == ControlKind::Label ||
                          row.kind == ControlKind::OptionButton;
        if (!text || row.caption.empty() || !(FromDesktop(row.back) || FromDesktop(row.fore))) continue;
        cases.push_back({window, toolkit::ControlName(row.name, row.index)});
    }
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    AddCases(cases, QStringLiteral("Form1"), Form1Controls());
    AddCases(cases, QStringLiteral("Form5"), Form5Controls());
    // The two accessory windows' labels carry design colours on both sides;
    // their "OK" keys are the desktop's.
    cases.push_back({QStringLiteral("Form2"), QStringLiteral("Command1")});
    cases.push_back({QStringLiteral("Form4"), QStringLiteral("Command1")});
    return cases;
}

}  // namespace

class ReadableColorsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void theSchemeIsTheDesktops();
    void textReadsOnItsGround_data();
    void textReadsOnItsGround();
    void titleBarsRead_data();
    void titleBarsRead();
    void textKeepsItsColourWhereItReads();
    void chosenColoursAreDrawnAsTheyAre();
    void theTapesSelectionShows();
    void cleanupTestCase();

private:
    QWidget* Window(const QString& name) const { return windows_.at(name); }
    bool Dark() const { return SchemeName().contains(QLatin1String("Dark")); }

    ColorTable table_;
    std::unique_ptr<Form1> form1_;
    std::map<QString, QWidget*> windows_;
    std::vector<std::unique_ptr<QWidget>> owned_;
};

void ReadableColorsTest::initTestCase() {
    form1_ = OpenForm1();
    QVERIFY(form1_ != nullptr);
    const toolkit::Scale scale = form1_->DesignScale();
    windows_[QStringLiteral("Form1")] = form1_.get();
    auto form5 = std::make_unique<Form5>(*form1_, table_, ColorSettingsOptions{QDir::homePath() + QLatin1Char('/'), {}});
    ApplyColorsToSwatches(*form5, table_);
    owned_.push_back(std::move(form5));
    owned_.push_back(std::make_unique<Form2>(form1_.get(), scale));
    owned_.push_back(
        std::make_unique<Form4>(form1_.get(), scale, [] { return QDateTime(QDate(2024, 4, 30), QTime(12, 0)); }));
    for (const auto& window : owned_) windows_[window->objectName()] = window.get();
}

void ReadableColorsTest::cleanupTestCase() {
    owned_.clear();
    form1_.reset();
}

// The rest measures nothing unless the scheme reached the program as it
// reaches it on a desktop.
void ReadableColorsTest::theSchemeIsTheDesktops() {
    const QColor window = SchemeColor(QStringLiteral("Colors:Window"), QStringLiteral("BackgroundNormal"));
    const QColor text = SchemeColor(QStringLiteral("Colors:Window"), QStringLiteral("ForegroundNormal"));
    QVERIFY2(window.isValid(), qPrintable(QStringLiteral("no scheme file for ") + SchemeName()));
    QCOMPARE(QApplication::palette().color(QPalette::Window), window);
    QCOMPARE(QApplication::palette().color(QPalette::WindowText), text);
    QCOMPARE(toolkit::RelativeLuminance(window) < 0.2, Dark());
}

void ReadableColorsTest::textReadsOnItsGround_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    for (const Case& c : Cases()) {
        QTest::newRow(qPrintable(c.window + QLatin1Char(' ') + c.control)) << c.window << c.control;
    }
}

void ReadableColorsTest::textReadsOnItsGround() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QWidget* form = Window(window);
    auto* widget = form->findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    const QImage image = form->grab().toImage();
    const QRect area = CaptionArea(widget).translated(widget->mapTo(form, QPoint(0, 0)));
    const Contrast seen = Measure(image, area);
    QVERIFY2(seen.ratio >= toolkit::kTextContrast,
             qPrintable(QStringLiteral("%1 on %2: %3:1")
                            .arg(seen.text.name(), seen.ground.name())
                            .arg(seen.ratio, 0, 'f', 2)));
}

void ReadableColorsTest::titleBarsRead_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("active");
    for (const char* window : {"Form1", "Form2", "Form4", "Form5"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 active").arg(QLatin1String(window)))) << window << true;
        QTest::newRow(qPrintable(QStringLiteral("%1 inactive").arg(QLatin1String(window)))) << window << false;
    }
}

// The program draws its own title bars on Wayland alone; its colours come
// from the window's, so a bar put on each window here draws as it would there.
// Measured on screen as the user sees it when the window has just gained or
// lost the keyboard: the bar is painted in the other state first, and what
// the screen shows after the change is taken from it, not drawn afresh, so a
// bar that is not repainted shows its old brightness.
void ReadableColorsTest::titleBarsRead() {
    QFETCH(QString, window);
    QFETCH(bool, active);
    QWidget* form = Window(window);
    // The buttons each window's bar has there.
    const toolkit::TitleBar::Buttons asked = window == QLatin1String("Form1")   ? toolkit::TitleBar::Minimise
                                             : window == QLatin1String("Form5") ? toolkit::TitleBar::Maximise
                                                                                : toolkit::TitleBar::Buttons();
    toolkit::TitleBar bar(form, asked | toolkit::TitleBar::Close);
    bar.show();
    // The clock repaints the main window's title every second, whoever has
    // the keyboard: stopped, so only the change of the keyboard may.
    form1_->Timer1()->stop();
    const auto restore = qScopeGuard([this] {
        for (const auto& owned : owned_) owned->hide();
        form1_->Timer1()->start();
    });
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form, kWindowWaitMs));
    // Another window, far from the bar, takes the keyboard from the window,
    // which stays shown.
    QWidget focusTaker;
    const QRect screen = form->screen()->geometry();
    focusTaker.setGeometry(screen.right() - 160, screen.bottom() - 120, 120, 60);
    const auto activate = [](QWidget* shown) {
        shown->show();
        // Asked again until the window manager gives it the keyboard.
        return QTest::qWaitFor([shown] {
            if (!shown->isActiveWindow()) shown->activateWindow();
            return shown->isActiveWindow();
        }, kWindowWaitMs);
    };
    const auto onScreen = [&bar] {
        const QPoint at = bar.mapToGlobal(QPoint(0, 0));
        return bar.screen()->grabWindow(0, at.x(), at.y(), bar.width(), bar.height()).toImage();
    };

    // Active, the title reads at 4.5:1 in its full colour; inactive, it is
    // visibly dimmer and still reads at 3:1.
    const toolkit::TitleBarColors colors = toolkit::TitleBarColorsFor(form->palette());
    const double activeRatio = ContrastRatio(colors.title, colors.ground);
    const auto looksActive = [&](const Contrast& title) {
        return title.ratio >= toolkit::kTextContrast && title.ratio * 1.1 >= activeRatio;
    };
    const auto looksInactive = [&](const Contrast& title) {
        return title.ratio >= toolkit::kGlyphContrast && title.ratio * 1.2 <= activeRatio;
    };
    const auto seen = [&](const Contrast& title) {
        return QStringLiteral("title %1 on %2: %3:1, active %4:1")
            .arg(title.text.name(), title.ground.name())
            .arg(title.ratio, 0, 'f', 2)
            .arg(activeRatio, 0, 'f', 2);
    };

    // The screen's picture of the bar once it shows the look asked for, or
    // after a while in which it did not.
    QImage image;
    Contrast title;
    const auto waitForLook = [&](bool activeLook) {
        (void)QTest::qWaitFor([&] {
            image = onScreen();
            title = Measure(image, bar.TitleRect());
            return activeLook ? looksActive(title) : looksInactive(title);
        }, 2000);
        return activeLook ? looksActive(title) : looksInactive(title);
    };

    // First in the other state, painted so.
    QVERIFY(activate(active ? &focusTaker : form));
    QVERIFY(!bar.rect().translated(bar.mapToGlobal(QPoint(0, 0))).intersects(focusTaker.frameGeometry()));
    bar.repaint();
    QVERIFY2(waitForLook(!active), qPrintable(QStringLiteral("before the change, ") + seen(title)));

    // Then the window gains or loses the keyboard.
    QVERIFY(activate(active ? form : &focusTaker));
    QCOMPARE(form->isActiveWindow(), active);
    QVERIFY2(waitForLook(active), qPrintable(seen(title)));
    const QList<QToolButton*> buttons = bar.findChildren<QToolButton*>();
    QCOMPARE(buttons.size(), window == QLatin1String("Form1") || window == QLatin1String("Form5") ? 2 : 1);
    for (const QToolButton* button : buttons) {
        const Contrast glyph = Measure(image, button->geometry());
        QVERIFY2(glyph.ratio >= toolkit::kGlyphContrast,
                 qPrintable(QStringLiteral("%1 %2 on %3: %4:1")
                                .arg(button->objectName(), glyph.text.name(), glyph.ground.name())
                                .arg(glyph.ratio, 0, 'f', 2)));
    }
}

// Every control keeps the colours it was given, the design's or the
// desktop's, except a text that read below 4.5:1 on its ground: that alone
// turns black or white. So under the light scheme the designs were made on
// the keys look as designed; the swatches show the colour table's colours.
void ReadableColorsTest::textKeepsItsColourWhereItReads() {
    const QPalette desktop = QApplication::palette();
    const auto check = [&](const QString& window, std::span<const toolkit::ControlRow> rows) {
        for (const toolkit::ControlRow& row : rows) {
            const QString name = toolkit::ControlName(row.name, row.index);
            const QWidget* widget = Window(window)->findChild<QWidget*>(name);
            QVERIFY2(widget != nullptr, qPrintable(name));
            using toolkit::ControlKind;
            if (row.kind == ControlKind::Line || row.kind == ControlKind::Picture || row.kind == ControlKind::Frame ||
                row.kind == ControlKind::MonthCalendar) {
                continue;
            }
            if (window == QLatin1String("Form5") && row.kind == ControlKind::Label) continue;
            const QPalette::ColorRole foreRole = toolkit::PaintRole(widget, true);
            const QPalette::ColorRole backRole = toolkit::PaintRole(widget, false);
            // A label's or option button's standard ground is the desktop's button face.
            const QPalette::ColorRole desktopBack = backRole == QPalette::Window ? QPalette::Button : backRole;
            const QColor back = FromDesktop(row.back) ? desktop.color(desktopBack) : toolkit::ColorFromBgr(row.back);
            const QColor given = FromDesktop(row.fore) ? desktop.color(foreRole) : toolkit::ColorFromBgr(row.fore);
            const bool oneSideFromDesktop = FromDesktop(row.back) != FromDesktop(row.fore);
            const bool readBadly = oneSideFromDesktop && ContrastRatio(given, back) < toolkit::kTextContrast;
            const QColor expected = !readBadly ? given
                                    : ContrastRatio(Qt::black, back) >= ContrastRatio(Qt::white, back)
                                        ? QColor(Qt::black)
                                        : QColor(Qt::white);
            const QString where = QStringLiteral("%1 %2: %3 on %4")
                                      .arg(window, name, widget->palette().color(foreRole).name(), back.name());
            QVERIFY2(widget->palette().color(foreRole) == expected, qPrintable(where));
            QVERIFY2(widget->palette().color(backRole) == back, qPrintable(where));
        }
    };
    check(QStringLiteral("Form1"), Form1Controls());
    check(QStringLiteral("Form5"), Form5Controls());
}

// The colour table's colours, and so the user's, are drawn exactly, whatever
// the scheme: on the main window's surfaces and on the swatches.
void ReadableColorsTest::chosenColoursAreDrawnAsTheyAre() {
    ColorTable chosen;
    colors::ColorValues values = DistinctColors();
    // A light text on a light ground: the user's own choice.
    values[0] = 0xF0F0F0;
    values[1] = 0xFFFFFF;
    chosen.SetValues(values);
    ApplyColorsToCalculator(*form1_, chosen);
    for (const PaintedProperty& p : kForm1Properties) {
        QCOMPARE(ShownColor(Control(*form1_, p.objectName), p.fore), ColorFromTable(chosen(p.slot)));
    }
    auto* form5 = static_cast<Form5*>(Window(QStringLiteral("Form5")));
    ApplyColorsToSwatches(*form5, chosen);
    const auto* caption = form5->Controls().Get<QLabel>("Label1", 0);
    QCOMPARE(caption->palette().color(QPalette::WindowText), ColorFromTable(values[0]));
    QCOMPARE(caption->palette().color(QPalette::Window), ColorFromTable(values[1]));
    ApplyColorsToCalculator(*form1_, table_);
    ApplyColorsToSwatches(*form5, table_);
}

// The tape's text and ground are the design's; a selection in it is drawn in
// the desktop's selection colours and must still stand out: its band from the
// tape, its characters from the band at least as well as on that desktop's
// own selections.
void ReadableColorsTest::theTapesSelectionShows() {
    QTest::keyClicks(Control(*form1_, "Command2"), QStringLiteral("12+45="));
    auto* tape = Control<toolkit::LongLineBox>(*form1_, "Text1");
    QVERIFY(tape->Text().size() > 4);
    tape->SetSelection(0, 4);
    QWidget* view = tape->viewport();
    const QImage selected = view->grab().toImage();
    tape->SetSelection(0, 0);
    const QRect band(QPoint(qCeil(tape->XOf(0)), 0), QPoint(qFloor(tape->XOf(4)) - 1, view->height() - 1));
    const Contrast seen = Measure(selected, band);
    const QPalette palette = tape->palette();
    QVERIFY(seen.ground != palette.color(QPalette::Base));
    const QPalette desktop = QApplication::palette();
    const double own = ContrastRatio(desktop.color(QPalette::HighlightedText), desktop.color(QPalette::Highlight));
    QVERIFY2(seen.ratio >= own - 0.05, qPrintable(QStringLiteral("%1 on %2: %3:1, the desktop's own %4:1")
                                                      .arg(seen.text.name(), seen.ground.name())
                                                      .arg(seen.ratio, 0, 'f', 2)
                                                      .arg(own, 0, 'f', 2)));
}

int main(int argc, char* argv[]) {
    QTemporaryDir scratch;
    if (!scratch.isValid()) return 2;
    for (const char* name : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "HOME"})
        qputenv(name, scratch.path().toUtf8());
    // As a Plasma session sets it: the desktop's name and its colour scheme
    // in kdeglobals, which Qt's own KDE theme reads.
    const QString scheme = kSchemeFolder + SchemeName() + QStringLiteral(".colors");
    if (!QFile::copy(scheme, scratch.filePath(QStringLiteral("kdeglobals")))) {
        qWarning("FAIL: no colour scheme %s (Debian package kde-style-breeze)", qPrintable(scheme));
        return 1;
    }
    qputenv("XDG_CURRENT_DESKTOP", "KDE");
    qputenv("KDE_SESSION_VERSION", "5");
    QApplication app(argc, argv);
    toolkit::InitialiseToolkit();
    ReadableColorsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "readable_colors_test.moc"
