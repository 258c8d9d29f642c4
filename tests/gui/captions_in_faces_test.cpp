// Every caption the designs set in their own Japanese faces ("ＭＳ Ｐゴシック",
// "ＭＳ ゴシック") shows every glyph inside its control under each face that
// stands in for them (tests/gui/caption_ink.h says how that is seen).
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "tests/gui/every_caption.h"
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
    const auto designedFace = [](const toolkit::ControlRow& row) { return row.font.face != toolkit::Face::Standard; };
    const QStringList unseen = test::CaptionsUnseenInEveryWindow(*form1, designedFace);
    QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(QStringLiteral("\n"))));
}

SORBEL_GUI_TEST_MAIN(CaptionsInFacesTest)
#include "captions_in_faces_test.moc"
