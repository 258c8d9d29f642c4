// The colour chooser a swatch of the colour window opens is Qt's own dialog:
// it speaks Japanese like the rest of the program under a desktop of any
// other language (CTest runs this under C.UTF-8 and de_DE.UTF-8), and the
// colour chosen in it still reaches color.ini.
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <array>

#include "colors/form5.h"
#include "tests/gui/color_test_support.h"

using namespace sorbel;
using namespace sorbel::test;

namespace {

// A text Qt supplies: its translation context and its English source.
struct QtText {
    const char* context;
    const char* english;
};

QString Translated(const QtText& text) { return QCoreApplication::translate(text.context, text.english); }

constexpr QtText kTitle{"QColorDialog", "Select Color"};
constexpr auto kLabels = std::to_array<QtText>({
    {"QColorDialog", "&Basic colors"},
    {"QColorDialog", "&Custom colors"},
    {"QColorDialog", "Hu&e:"},
    {"QColorDialog", "&Sat:"},
    {"QColorDialog", "&Val:"},
    {"QColorDialog", "&Red:"},
    {"QColorDialog", "&Green:"},
    {"QColorDialog", "Bl&ue:"},
});
constexpr auto kButtons = std::to_array<QtText>({
    {"QColorDialog", "&Add to Custom Colors"},
    {"QPlatformTheme", "Cancel"},
});
// Written in Japanese as in English; the label leads to the field.
constexpr QtText kHtmlLabel{"QColorDialog", "&HTML:"};

template <class Widget>
Widget* Showing(const QWidget& window, const QString& text) {
    for (Widget* widget : window.findChildren<Widget*>()) {
        if (widget->text() == text) return widget;
    }
    return nullptr;
}

}  // namespace

class ColorChooserJapaneseTest : public QObject {
    Q_OBJECT

    ColorTable table_;
    QTemporaryDir dir_;
    std::unique_ptr<Form1> form1_;

    // Checks the chooser's texts, then chooses `colour` as a user would:
    // typed into its HTML field, confirmed with OK.
    static void Answer(QColorDialog& chooser, const QColor& colour) {
        QCOMPARE(chooser.windowTitle(), Translated(kTitle));
        QVERIFY2(chooser.windowTitle() != QLatin1String(kTitle.english), "no translation loaded");
        for (const QtText& text : kLabels) {
            QVERIFY2(Translated(text) != QLatin1String(text.english), text.english);
            QVERIFY2(Showing<QLabel>(chooser, Translated(text)) != nullptr, text.english);
        }
        for (const QtText& text : kButtons) {
            QVERIFY2(Translated(text) != QLatin1String(text.english), text.english);
            QVERIFY2(Showing<QPushButton>(chooser, Translated(text)) != nullptr, text.english);
        }
        QLabel* htmlLabel = Showing<QLabel>(chooser, Translated(kHtmlLabel));
        QVERIFY(htmlLabel != nullptr);
        auto* html = qobject_cast<QLineEdit*>(htmlLabel->buddy());
        QVERIFY(html != nullptr);
        html->selectAll();
        QTest::keyClicks(html, colour.name());
        auto* buttons = chooser.findChild<QDialogButtonBox*>();
        QVERIFY(buttons != nullptr);
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }

private slots:
    void init() {
        table_.SetValues(colors::kDesignColors);
        form1_ = OpenForm1();
        QVERIFY(form1_ != nullptr);
    }

    void cleanup() { form1_.reset(); }

    void theValueDisplaysChooserSpeaksJapaneseAndItsColourIsSaved() {
        // What is tested here is that the desktop's language does not matter.
        QVERIFY(QLocale::system().language() != QLocale::Japanese);
        const QString folder = dir_.path() + QLatin1Char('/');
        Form5 form5(*form1_, table_, ColorSettingsOptions{folder, PlatformColorChooser});
        form5.show();
        QVERIFY(QTest::qWaitForWindowActive(&form5, kWindowWaitMs));

        const QColor chosen(0x12, 0x34, 0x56);
        bool asked = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            auto* chooser = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            if (chooser == nullptr || !chooser->isVisible()) return;
            watch.stop();
            asked = true;
            Answer(*chooser, chosen);
            // A failed check must not leave the test waiting in the chooser.
            if (chooser->isVisible()) chooser->reject();
        });
        watch.start(10);
        // The value display's swatch: its text colour, slot 1.
        QTest::mouseClick(form5.findChild<QWidget*>(QStringLiteral("Label1_0")), Qt::LeftButton);
        watch.stop();

        QVERIFY(asked);
        colors::ColorValues expected = colors::kDesignColors;
        expected[0] = TableValueOf(chosen);
        QCOMPARE(table_.Values(), expected);
        QCOMPARE(ReadAll(folder + QStringLiteral("color.ini")), FileText(expected));
    }
};

SORBEL_GUI_TEST_MAIN(ColorChooserJapaneseTest)
#include "color_chooser_japanese_test.moc"
