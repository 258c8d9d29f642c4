// High contrast, switched through the toolkit's one switch as the system's
// setting arrives there: every window, opened before or while it shows, is
// drawn in the theme's colours, measured from the pixels of each control
// (push buttons in button face and button text, everything else in window
// and window text, lines in window text); the colour window's swatches and
// picture keep the chosen and designed colours; a second theme replaces the
// first; turned off, every window is drawn again pixel for pixel as before,
// with its design's and the user's colours. A colour chosen meanwhile starts
// from the chosen colour and shows on the calculator once it is off.
#include <QColorDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>
#include <map>
#include <set>

#include "accessory/form2.h"
#include "accessory/form4.h"
#include "colors/form5.h"
#include "colors/form1_picture.h"
#include "colors/form5_design.h"
#include "mainwindow/form1_design.h"
#include "tests/gui/color_test_support.h"
#include "toolkit/high_contrast.h"
#include "toolkit/line.h"
#include "toolkit/picture.h"

using namespace sorbel;
using namespace sorbel::test;
using toolkit::ContrastTheme;

namespace {

// Windows 11's "Aquatic" and "Desert", with button faces of their own so
// that a control drawn in the wrong pair shows.
const ContrastTheme kDark{QColor(0x20, 0x20, 0x20), QColor(0xFF, 0xFF, 0xFF), QColor(0x3A, 0x3A, 0x3A),
                          QColor(0xFF, 0xEE, 0x32), QColor(0x8E, 0xE3, 0xF0), QColor(0x26, 0x3B, 0x50),
                          QColor(0xA6, 0xA6, 0xA6)};
const ContrastTheme kLight{QColor(0xFF, 0xFA, 0xEF), QColor(0x3D, 0x3D, 0x3D), QColor(0xE8, 0xE0, 0xD0),
                           QColor(0x20, 0x20, 0x20), QColor(0x90, 0x39, 0x09), QColor(0xFF, 0xF5, 0xE3),
                           QColor(0x67, 0x67, 0x67)};

QImage Grab(QWidget& window) { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// A control's pixels in a grab of its window, from `inset` pixels in from
// its edges (past its frame) to `depth` pixels in, leaving out the controls
// it holds.
std::vector<QRgb> PixelsOf(const QImage& image, const QWidget& window, const QWidget& control,
                           const std::set<const QWidget*>& controls, int inset = 3, int depth = 1 << 20) {
    const qreal ratio = image.devicePixelRatio();
    const auto inWindow = [&](const QWidget& w) {
        return QRect(w.mapTo(&window, QPoint(0, 0)) * ratio, w.size() * ratio);
    };
    std::vector<QRect> held;
    for (const QWidget* inside : control.findChildren<QWidget*>()) {
        if (controls.contains(inside) && inside->isVisible()) held.push_back(inWindow(*inside));
    }
    std::vector<QRgb> pixels;
    const QRect area = inWindow(control).adjusted(inset, inset, -inset, -inset).intersected(image.rect());
    const QRect core = area.adjusted(depth, depth, -depth, -depth);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPoint p(x, y);
            if (core.isValid() && core.contains(p)) continue;
            if (std::none_of(held.begin(), held.end(), [p](const QRect& r) { return r.contains(p); })) {
                pixels.push_back(image.pixel(p) & 0xFFFFFFu);
            }
        }
    }
    return pixels;
}

// How much of a band just inside a control's frame, where text seldom
// reaches, is in `color`: its ground covers a good part of it.
double Share(const QImage& image, const QWidget& window, const QWidget& control,
             const std::set<const QWidget*>& controls, const QColor& color);

// The colour most pixels have.
QColor Ground(const std::vector<QRgb>& pixels) {
    std::map<QRgb, int> counts;
    for (const QRgb p : pixels) ++counts[p];
    if (counts.empty()) return {};
    return QColor(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                      return a.second < b.second;
                  })->first);
}

double Share(const QImage& image, const QWidget& window, const QWidget& control,
             const std::set<const QWidget*>& controls, const QColor& color) {
    const std::vector<QRgb> band = PixelsOf(image, window, control, controls, 3, 2);
    if (band.empty()) return 1;
    const QRgb rgb = color.rgb() & 0xFFFFFFu;
    return static_cast<double>(std::count(band.begin(), band.end(), rgb)) / static_cast<double>(band.size());
}

constexpr double kGroundShare = 0.25;

int Distance(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// Whether `pixel` is one of the theme's colours, or a blend of a pair of
// them as smoothed text and edges draw it, give or take the shades Fusion
// adds to a scroll bar or a selected day. Sub-pixel smoothing (Windows')
// blends each channel by a share of its own, so the shares may differ a
// little from channel to channel.
bool ThemeColour(QRgb pixel, const ContrastTheme& theme, bool menu) {
    const std::array<std::pair<QColor, QColor>, 7> pairs{{{theme.window, theme.windowText},
                                                         {theme.buttonFace, theme.buttonText},
                                                         {theme.highlight, theme.highlightText},
                                                         {theme.window, theme.grayText},
                                                         {theme.window, theme.highlight},
                                                         {theme.buttonFace, theme.highlight},
                                                         // Qt writes a menu bar's titles in the button text colour.
                                                         {theme.window, menu ? theme.buttonText : theme.windowText}}};
    const QColor p(pixel);
    const auto channels = [](const QColor& c) {
        return std::array<double, 3>{double(c.red()), double(c.green()), double(c.blue())};
    };
    const std::array<double, 3> v = channels(p);
    constexpr double kShade = 12;      // RGB steps, all channels together
    constexpr double kSubPixel = 0.5;  // how far apart the channels' shares may lie
    for (const auto& [from, to] : pairs) {
        const std::array<double, 3> a = channels(from);
        const std::array<double, 3> b = channels(to);
        // The nearest point of the segment a-b, in RGB.
        double length = 0;
        double along = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            length += (b[i] - a[i]) * (b[i] - a[i]);
            along += (v[i] - a[i]) * (b[i] - a[i]);
        }
        const double t = length == 0 ? 0 : std::clamp(along / length, 0.0, 1.0);
        double off = 0;
        for (std::size_t i = 0; i < 3; ++i) off += (v[i] - a[i] - t * (b[i] - a[i])) * (v[i] - a[i] - t * (b[i] - a[i]));
        if (off <= kShade * kShade) return true;
        // Each channel between the pair's, by shares close to one another.
        double lowest = 1;
        double highest = 0;
        bool between = true;
        for (std::size_t i = 0; i < 3; ++i) {
            const double span = b[i] - a[i];
            if (std::abs(span) < kShade) {
                between = between && std::abs(v[i] - a[i]) <= kShade;
                continue;
            }
            const double share = (v[i] - a[i]) / span;
            between = between && share >= -0.05 && share <= 1.05;
            lowest = std::min(lowest, share);
            highest = std::max(highest, share);
        }
        if (between && highest - lowest <= kSubPixel) return true;
    }
    return false;
}

// The colour furthest from the ground: the core of the text, or a line.
QColor Ink(const std::vector<QRgb>& pixels, const QColor& ground) {
    QColor ink = ground;
    for (const QRgb p : pixels) {
        if (Distance(QColor(p), ground) > Distance(ink, ground)) ink = QColor(p);
    }
    return ink;
}

bool HasText(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) return !label->text().trimmed().isEmpty();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return !button->text().isEmpty();
    if (const auto* box = qobject_cast<const QLineEdit*>(&control)) return !box->text().isEmpty();
    return false;
}

QString Name(const QColor& color) { return color.isValid() ? color.name() : QStringLiteral("(none)"); }

// One window under test: the window, its controls by design name, those
// that show colours the user chooses, and its pictures.
struct Opened {
    std::unique_ptr<QWidget> window;
    std::vector<QWidget*> controls;
    std::set<const QWidget*> swatches;
};

}  // namespace

class HighContrastTest : public QObject {
    Q_OBJECT

    ColorTable table_;
    std::unique_ptr<Form1> form1_;
    QTemporaryDir dir_;
    ScriptedChooser chooser_;
    std::map<QString, QImage> pictures_;  // as first drawn

    // Opens `name` as the program does: the calculator with chosen colours,
    // the colour window over it with them on its swatches, the accessory
    // windows, Qt's colour chooser.
    Opened Open(const QString& name) {
        Opened opened;
        const auto add = [&opened](std::span<const toolkit::ControlRow> rows) {
            for (const toolkit::ControlRow& row : rows) {
                if (auto* c = opened.window->findChild<QWidget*>(toolkit::ControlName(row.name, row.index))) {
                    opened.controls.push_back(c);
                }
            }
        };
        if (name == QStringLiteral("Form1")) {
            auto form = std::make_unique<Form1>();
            ApplyColorsToCalculator(*form, table_);
            opened.controls.push_back(form->centralWidget());
            opened.controls.push_back(form->menuBar());
            opened.window = std::move(form);
            add(Form1Controls());
        } else if (name == QStringLiteral("Form5")) {
            auto form = std::make_unique<Form5>(*form1_, table_, ColorSettingsOptions{dir_.path() + "/", chooser_.Chooser()});
            ApplyColorsToSwatches(*form, table_);
            opened.controls.push_back(form.get());
            opened.window = std::move(form);
            add(Form5Controls());
            // Every label of the colour window is a swatch.
            for (QWidget* c : opened.controls) {
                if (c->objectName().startsWith(QStringLiteral("Label"))) opened.swatches.insert(c);
            }
        } else if (name == QStringLiteral("Form2") || name == QStringLiteral("Form4")) {
            const toolkit::Scale scale = form1_->DesignScale();
            if (name == QStringLiteral("Form2")) {
                opened.window = std::make_unique<Form2>(form1_.get(), scale);
            } else {
                opened.window = std::make_unique<Form4>(form1_.get(), scale,
                                                        [] { return QDateTime(QDate(2024, 4, 30), QTime(12, 0)); });
            }
            opened.controls.push_back(opened.window.get());
            add(name == QStringLiteral("Form2") ? Form2Controls() : Form4Controls());
        } else {
            auto dialog = std::make_unique<QColorDialog>(QColor(0x80, 0x80, 0));
            dialog->setOption(QColorDialog::DontUseNativeDialog);
            opened.controls.push_back(dialog.get());
            for (QPushButton* button : dialog->findChildren<QPushButton*>()) opened.controls.push_back(button);
            opened.window = std::move(dialog);
        }
        opened.window->show();
        Activate(*opened.window);
        return opened;
    }

    // Every control in `theme`'s pair for its kind, a swatch in its chosen
    // colour, a picture as first drawn.
    void CheckTheme(Opened& opened, const ContrastTheme& theme) {
        QApplication::processEvents();
        const QImage image = Grab(*opened.window);
        CheckPictures(opened);
        const std::set<const QWidget*> all(opened.controls.begin(), opened.controls.end());
        for (QWidget* control : opened.controls) {
            const QString what = control->objectName();
            const std::vector<QRgb> pixels = PixelsOf(image, *opened.window, *control, all);
            if (pixels.empty()) continue;
            if (qobject_cast<toolkit::Picture*>(control) != nullptr) continue;
            if (qobject_cast<toolkit::Line*>(control) != nullptr) {
                QVERIFY2(std::find(pixels.begin(), pixels.end(), theme.windowText.rgb() & 0xFFFFFFu) != pixels.end(),
                         qPrintable(what + QStringLiteral(": no line in window text")));
                continue;
            }
            if (opened.swatches.contains(control)) {
                const QColor chosen = toolkit::OwnColor(control, false);
                QVERIFY2(Share(image, *opened.window, *control, all, chosen) >= kGroundShare,
                         qPrintable(QStringLiteral("swatch %1: not in its chosen %2").arg(what, Name(chosen))));
                continue;
            }
            const bool button = qobject_cast<QPushButton*>(control) != nullptr;
            const QColor face = button ? theme.buttonFace : theme.window;
            const QColor text = button ? theme.buttonText : theme.windowText;
            QVERIFY2(Share(image, *opened.window, *control, all, face) >= kGroundShare,
                     qPrintable(QStringLiteral("%1: ground not the theme's %2 (mostly %3)")
                                    .arg(what, Name(face), Name(Ground(pixels)))));
            // Qt's colour chooser shows colours, on the theme's ground.
            if (!control->inherits("QColorDialog")) {
                const bool menu = control->inherits("QMenuBar");
                const auto other = std::find_if(pixels.begin(), pixels.end(),
                                                [&](QRgb p) { return !ThemeColour(p, theme, menu); });
                const QString drawn = other == pixels.end() ? QString() : Name(QColor(*other));
                QVERIFY2(drawn.isEmpty(), qPrintable(what + QStringLiteral(": drawn in %1, none of the theme's colours").arg(drawn)));
            }
            if (HasText(*control)) {
                // Text is smoothed: its core comes within a few steps of its colour.
                const QColor ink = Ink(pixels, face);
                QVERIFY2(Distance(ink, text) <= 24,
                         qPrintable(QStringLiteral("%1: text %2, the theme's %3").arg(what, Name(ink), Name(text))));
            }
        }
    }

    static bool Activate(QWidget& window) {
        window.activateWindow();
        const bool active = QTest::qWaitForWindowActive(&window, kWindowWaitMs);
        QApplication::processEvents();
        return active;
    }

    // What each picture shows, below the title bar of the calculator in the
    // colour window's, whose clock tells the time it was drawn.
    static std::map<QString, QImage> Pictures(const Opened& opened) {
        std::map<QString, QImage> pictures;
        for (QWidget* control : opened.controls) {
            if (qobject_cast<toolkit::Picture*>(control) == nullptr) continue;
            QImage image = control->grab().toImage();
            if (opened.window->objectName() == QStringLiteral("Form5")) {
                const int top = image.height() * kPictureClientOrigin.y() / kPictureSize.height();
                image = image.copy(0, top, image.width(), image.height() - top);
            }
            pictures[control->objectName()] = image;
        }
        return pictures;
    }

    void CheckPictures(const Opened& opened) {
        for (const auto& [name, image] : Pictures(opened)) {
            QVERIFY2(image == pictures_.at(name), qPrintable(name + QStringLiteral(": the picture changed")));
        }
    }

    // Every control's ground in its own colour, where it has one Fusion fills
    // flat (push buttons Fusion shades).
    void CheckOwnColours(Opened& opened) {
        const QImage image = Grab(*opened.window);
        const std::set<const QWidget*> all(opened.controls.begin(), opened.controls.end());
        for (QWidget* control : opened.controls) {
            const QColor own = toolkit::OwnColor(control, false);
            // Fusion shades push buttons; the calendar draws its days on the base colour.
            if (!own.isValid() || qobject_cast<QPushButton*>(control) != nullptr ||
                qobject_cast<toolkit::Line*>(control) != nullptr || control->inherits("QCalendarWidget")) {
                continue;
            }
            QVERIFY2(Share(image, *opened.window, *control, all, own) >= kGroundShare,
                     qPrintable(QStringLiteral("%1: ground not its own %2").arg(control->objectName(), Name(own))));
        }
    }

private slots:
    void initTestCase() {
        // Qt's glyph cache settles how finely it places a face's glyphs on
        // the first text it draws in that face and size, so the first picture
        // of the calculator differs from all later ones in a few smoothed
        // pixels, high contrast or not. Drawn once here, every picture
        // compared is a later one.
        Form1Picture();
    }

    void init() {
        table_.SetValues(DistinctColors());
        form1_ = std::make_unique<Form1>();
        ApplyColorsToCalculator(*form1_, table_);
    }

    void cleanup() {
        toolkit::ShowHighContrast(std::nullopt);
        form1_.reset();
    }

    void eachWindowFollowsTheTheme_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("the calculator") << "Form1";
        QTest::newRow("the colour window") << "Form5";
        QTest::newRow("the version window") << "Form2";
        QTest::newRow("the calendar window") << "Form4";
        QTest::newRow("the colour chooser") << "QColorDialog";
    }

    void eachWindowFollowsTheTheme() {
        QFETCH(QString, window);
        Opened before = Open(window);
        QApplication::processEvents();
        CheckOwnColours(before);
        const QImage own = Grab(*before.window);
        pictures_ = Pictures(before);
        const QString title = before.window->windowTitle();

        toolkit::ShowHighContrast(kDark);
        QCOMPARE(toolkit::ShownContrastTheme(), std::optional<ContrastTheme>(kDark));
        CheckTheme(before, kDark);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(before.window->windowTitle(), title);
        // Opened while it shows, as the program opens its windows afresh.
        Opened during = Open(window);
        CheckTheme(during, kDark);
        if (QTest::currentTestFailed()) return;

        // Another theme chosen meanwhile.
        toolkit::ShowHighContrast(kLight);
        CheckTheme(before, kLight);
        CheckTheme(during, kLight);
        if (QTest::currentTestFailed()) return;

        toolkit::ShowHighContrast(std::nullopt);
        QVERIFY(!toolkit::ShownContrastTheme());
        // Each compared as it was first grabbed: the active window, which
        // shows the focus.
        during.window->hide();
        QVERIFY(Activate(*before.window));
        QVERIFY2(Grab(*before.window) == own, "opened before: not drawn as before once high contrast is off");
        before.window->hide();
        during.window->show();
        QVERIFY(Activate(*during.window));
        CheckOwnColours(during);
        CheckPictures(during);
    }

    // The colour window in high contrast: a click on a swatch asks from the
    // chosen colour, not the theme's; the new colour shows on the swatch at
    // once, and on the calculator once high contrast is off.
    void aColourChosenInHighContrast() {
        form1_->show();
        Opened form5 = Open(QStringLiteral("Form5"));
        toolkit::ShowHighContrast(kDark);
        const QColor picked(0x12, 0x34, 0x56);
        chooser_.answers = {picked};
        auto* swatch = form5.window->findChild<QLabel*>(QStringLiteral("Label1_1"));
        QVERIFY(swatch != nullptr);
        QTest::mouseClick(swatch, Qt::LeftButton);
        QCOMPARE(chooser_.starts.size(), std::size_t{1});
        QCOMPARE(chooser_.starts[0], ColorFromTable(DistinctColors()[1]));
        QCOMPARE(table_(2), TableValueOf(picked));

        QApplication::processEvents();
        const std::set<const QWidget*> none;
        QVERIFY(Share(Grab(*form5.window), *form5.window, *swatch, none, picked) >= kGroundShare);
        auto* display = form1_->findChild<QLabel*>(QStringLiteral("Label1"));
        QVERIFY(Share(Grab(*form1_), *form1_, *display, none, kDark.window) >= kGroundShare);

        toolkit::ShowHighContrast(std::nullopt);
        QApplication::processEvents();
        QVERIFY(Share(Grab(*form1_), *form1_, *display, none, picked) >= kGroundShare);
    }
};

SORBEL_GUI_TEST_MAIN(HighContrastTest)
#include "high_contrast_test.moc"
