// Every caption the designs set in their own Japanese faces ("ＭＳ Ｐゴシック",
// "ＭＳ ゴシック") shows every glyph inside its control under each face that
// stands in for them (tests/gui/caption_ink.h says how that is seen).
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "accessory/form2.h"
#include "accessory/form4.h"
#include "colors/form5.h"
#include "colors/form5_design.h"
#include "mainwindow/form1_design.h"
#include "tests/gui/caption_ink.h"
#include "tests/gui/gui_test_support.h"
#include "toolkit/fonts.h"
#include "toolkit/text.h"

using namespace sorbel;

class CaptionsInFacesTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { toolkit::InstallJapaneseSubstitutions(); }
    void everyDesignedCaptionShowsWhole_data();
    void everyDesignedCaptionShowsWhole();
};

void CaptionsInFacesTest::everyDesignedCaptionShowsWhole_data() {
    QTest::addColumn<QString>("proportional");  // the face standing in for "ＭＳ Ｐゴシック"
    QTest::addColumn<QString>("fixed");         // and for "ＭＳ ゴシック"
    QTest::newRow("IPA Gothic") << "IPAPGothic" << "IPAGothic";
    QTest::newRow("Noto Sans CJK") << "Noto Sans CJK JP" << "Noto Sans Mono CJK JP";
}

void CaptionsInFacesTest::everyDesignedCaptionShowsWhole() {
    QFETCH(QString, proportional);
    QFETCH(QString, fixed);
    for (const QString& face : {proportional, fixed}) {
        if (!QFontDatabase::families().contains(face)) QSKIP(qPrintable(face + QStringLiteral(" is not installed")));
    }
    const QPair<std::string_view, QString> standIns[] = {{toolkit::kProportionalGothic, proportional},
                                                         {toolkit::kFixedGothic, fixed}};
    for (const auto& [designed, face] : standIns) {
        QFont::removeSubstitutions(toolkit::ToQString(designed));
        QFont::insertSubstitution(toolkit::ToQString(designed), face);
    }
    const std::unique_ptr<Form1> form1 = test::OpenForm1();
    QVERIFY(form1 != nullptr);
    QCOMPARE(QFontInfo(form1->findChild<QWidget*>(QStringLiteral("Label3_0"))->font()).family(), proportional);
    const toolkit::Scale scale = form1->DesignScale();
    ColorTable table;
    Form5 form5(*form1, table, ColorSettingsOptions{QDir::homePath() + QLatin1Char('/'), {}});
    Form2 form2(form1.get(), scale);
    Form4 form4(form1.get(), scale, [] { return QDateTime(QDate(2026, 5, 30), QTime(12, 0)); });
    for (QWidget* window : std::initializer_list<QWidget*>{&form5, &form2, &form4}) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    const auto designedFace = [](const toolkit::ControlRow& row) { return row.font.face != toolkit::Face::Standard; };
    QStringList unseen;
    unseen << test::CaptionsUnseen(*form1, Form1Controls(), designedFace)
           << test::CaptionsUnseen(form5, Form5Controls(), designedFace)
           << test::CaptionsUnseen(form2, Form2Controls(), designedFace)
           << test::CaptionsUnseen(form4, Form4Controls(), designedFace);
    QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(QStringLiteral("\n"))));
}

SORBEL_GUI_TEST_MAIN(CaptionsInFacesTest)
#include "captions_in_faces_test.moc"
