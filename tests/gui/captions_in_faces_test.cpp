// Every caption the designs set in their own Japanese faces ("ＭＳ Ｐゴシック",
// "ＭＳ ゴシック") shows every glyph inside its control under each face that
// stands in for them: drawn as the control draws it, on a canvas with room
// all round, no pixel of its ink falls outside the control's inner
// rectangle, nor under a control stacked above it.
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "accessory/form2.h"
#include "accessory/form4.h"
#include "colors/form5.h"
#include "colors/form5_design.h"
#include "mainwindow/form1_design.h"
#include "tests/gui/gui_test_support.h"
#include "toolkit/fonts.h"
#include "toolkit/text.h"

using namespace sorbel;

namespace {

QString Rect(const QRect& r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// Where the control lays its caption out, how it aligns it, and the part of
// it that may hold ink: inside a label's border, off a button's bevel, right
// of an option button's mark.
struct Layout {
    QString text;
    QRect area;
    int alignment = Qt::AlignCenter;
    QRect inner;
};

Layout LayoutOf(const QWidget* control) {
    Layout layout;
    layout.inner = control->rect();
    const QStyle* style = control->style();
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = layout.text = button->text();
        layout.area = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
        layout.inner = control->rect().adjusted(frame, frame, -frame, -frame);
    } else if (const auto* radio = qobject_cast<const QRadioButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = layout.text = radio->text();
        layout.area = style->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        layout.alignment = Qt::AlignLeft | Qt::AlignVCenter;
        layout.inner.setLeft(layout.area.left());
    } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
        layout.text = label->text();
        layout.inner = layout.area = label->contentsRect();
        layout.alignment = static_cast<int>(label->alignment());
    }
    return layout;
}

// Every pixel the caption's ink touches, however faintly, in the control's
// coordinates, drawn at the control's own device pixel ratio.
QList<QPoint> Ink(const QWidget* control, const Layout& layout) {
    const int room = 2 * control->fontMetrics().height();
    const qreal ratio = control->devicePixelRatioF();
    QImage canvas((control->size() + QSize(2 * room, 2 * room)) * ratio, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setFont(control->font());
    painter.setPen(Qt::black);
    painter.translate(room, room);
    // Not clipped to the area, as the control's own drawing is: what falls
    // outside it is what the control cuts off.
    control->style()->drawItemText(&painter, layout.area, layout.alignment | Qt::TextDontClip, control->palette(), true,
                                   layout.text);
    painter.end();
    QList<QPoint> ink;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            // A device pixel belongs to the pixel of the design its centre lies in.
            if (canvas.pixel(x, y) != qRgb(255, 255, 255)) {
                ink << QPoint(qFloor((x + 0.5) / ratio) - room, qFloor((y + 0.5) / ratio) - room);
            }
        }
    }
    return ink;
}

// What of the caption is not seen: outside the inner rectangle or under a
// control stacked above this one; empty when all of it shows.
QString Unseen(const QWidget* control) {
    const Layout layout = LayoutOf(control);
    if (layout.text.isEmpty()) return {};
    QList<QRect> above;
    const QObjectList& siblings = control->parentWidget()->children();
    for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(control)) + 1; i < siblings.size(); ++i) {
        const auto* widget = qobject_cast<const QWidget*>(siblings.at(i));
        if (widget != nullptr && !widget->isHidden() && !widget->testAttribute(Qt::WA_TransparentForMouseEvents)) {
            above << widget->geometry().translated(-control->pos());
        }
    }
    QRect outside, covered;
    for (const QPoint& at : Ink(control, layout)) {
        if (!layout.inner.contains(at)) outside |= QRect(at, QSize(1, 1));
        for (const QRect& r : above) {
            if (r.contains(at)) covered |= QRect(at, QSize(1, 1));
        }
    }
    if (outside.isNull() && covered.isNull()) return {};
    return QStringLiteral("%1 «%2» in %3 (%4 px): ink %5 outside %6, %7 covered")
        .arg(control->objectName(), layout.text, QFontInfo(control->font()).family())
        .arg(control->font().pixelSize())
        .arg(Rect(outside), Rect(layout.inner), Rect(covered));
}

// The controls of a design table with a caption in one of the designed faces.
QStringList Unseen(const QWidget& window, std::span<const toolkit::ControlRow> rows) {
    QStringList unseen;
    for (const toolkit::ControlRow& row : rows) {
        using toolkit::ControlKind;
        if (row.caption.empty() || row.font.face == toolkit::Face::Standard ||
            (row.kind != ControlKind::PushButton && row.kind != ControlKind::Label &&
             row.kind != ControlKind::OptionButton)) {
            continue;
        }
        const auto* control = window.findChild<QWidget*>(toolkit::ControlName(row.name, row.index));
        if (control == nullptr) {
            unseen << toolkit::ControlName(row.name, row.index) + QStringLiteral(": not built");
        } else if (const QString problem = Unseen(control); !problem.isEmpty()) {
            unseen << window.objectName() + QLatin1Char(' ') + problem;
        }
    }
    return unseen;
}

}  // namespace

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
    QStringList unseen;
    unseen << Unseen(*form1, Form1Controls()) << Unseen(form5, Form5Controls()) << Unseen(form2, Form2Controls())
           << Unseen(form4, Form4Controls());
    QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(QStringLiteral("\n"))));
}

SORBEL_GUI_TEST_MAIN(CaptionsInFacesTest)
#include "captions_in_faces_test.moc"
