#include "colors/form5.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <array>

#include "colors/color_settings.h"
#include "colors/form1_picture.h"
#include "colors/form5_design.h"
#include "mainwindow/form1.h"
#include "toolkit/high_contrast.h"
#include "toolkit/picture.h"
#include "toolkit/program_icon.h"
#include "toolkit/text.h"
#include "toolkit/window_frame.h"

namespace sorbel {
namespace {

constexpr std::string_view kPicture = "Image1";  // the main window as the swatches' lines point into it
constexpr std::string_view kOkButton = "Command1";

// The colour a control has, as chosen or designed: the one it shows, unless
// high contrast draws it in the theme's colours meanwhile.
QColor CurrentColor(const QWidget* control, bool fore) {
    const QColor own = toolkit::OwnColor(control, fore);
    return own.isValid() ? own : control->palette().color(toolkit::PaintRole(control, fore));
}

// What each swatch stands for. A pair's element i picks the foreground (0) or
// background (1) of its surface; `perElement` controls of the main window
// follow the element too.
struct Swatch {
    std::string_view swatch;
    std::string_view part;  // the surface, as a screen reader names it
    std::string_view dest2;
    bool perElement;
    int foreOrBack;  // kElement: the element's index
    int firstSlot;
};
constexpr int kElement = -1;
constexpr int kWindowBack = 99;
constexpr std::array kSwatches = std::to_array<Swatch>({
    {"Label1", "計算値の表示", "Label1", false, kElement, 1},
    {"Label2", "計算の記録", "Text1", false, kElement, 3},
    {"Label3", "押したキー", "Label2", false, kElement, 5},
    {"Label4", "メモリー名", "Label3", true, kElement, 7},
    {"Label5", "メモリーの内容", "Text2", true, kElement, 9},
    {"Label6", "キー枠", "Frame1", false, 1, 11},
    {"Label7", "メモリーと関数キー枠", "Frame2", false, 1, 12},
    {"Label8", "画面", "", false, kWindowBack, 13},
    {"Label9", "演算回数", "Label4", false, kElement, 14},
});

int Element(int index) { return index == kNoIndex ? 0 : index; }
int ForeOrBack(const Swatch& s, int index) { return s.foreOrBack == kElement ? Element(index) : s.foreOrBack; }

}  // namespace

Form5::Form5(Form1& form1, ColorTable& table, ColorSettingsOptions options)
    // Maximise and close, never minimise: it blocks the main window, and a
    // window manager's frame (X11, Windows) shows the buttons asked for.
    : QDialog(&form1, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint),
      form1_(form1),
      table_(table),
      options_(std::move(options)),
      scale_(form1.DesignScale()) {
    const Form5Design& design = Form5Window();
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Color変換"));
    setWindowIcon(toolkit::ProgramIcon());
    toolkit::SetBackColor(this, toolkit::ColorFromBgr(design.back));
    controls_ = toolkit::BuildControls(this, Form5Controls(), scale_);
    // The swatches' sample captions barely fit: no indent beyond the border.
    for (QLabel* swatch : findChildren<QLabel*>()) swatch->setIndent(0);

    const QRect area = scale_.Pixels(design.rect);
    move(area.topLeft());
    resize(area.size());
    toolkit::FrameModalWindow(this, toolkit::ModalFrame::Sizable);

    // A picture of a screen: blended, not repeated pixels.
    if (auto* picture = controls_.Get<toolkit::Picture>(kPicture)) {
        picture->SetImage(Form1Picture(), toolkit::Stretch::Smooth);
    }
    connect(controls_.Get<QAbstractButton>(kOkButton), &QAbstractButton::clicked, this, &QDialog::accept);
    RouteSwatches();
    NameSwatches();
    // What the user chooses from is shown as it is, also in high contrast.
    for (const Swatch& s : kSwatches) {
        for (const auto& [index, widget] : controls_.Members(s.swatch)) toolkit::KeepOwnColors(widget);
    }
    controls_.Find(kOkButton)->setFocus();
}

void Form5::RouteSwatches() {
    for (const Swatch& s : kSwatches) {
        controls_.OnClick(s.swatch, [this, s](int index) {
            QWidget* dest2 = s.dest2.empty()
                                 ? nullptr
                                 : form1_.Controls().Find(s.dest2, s.perElement ? index : kNoIndex);
            ColorChange(dest2, ForeOrBack(s, index), s.firstSlot + Element(index));
        });
    }
}

// A swatch shows a colour, or a sample in one, which says nothing to a
// screen reader: it is named after the part it colours, text or background.
void Form5::NameSwatches() {
    for (const Swatch& s : kSwatches) {
        for (const auto& [index, widget] : controls_.Members(s.swatch)) {
            const QString part = toolkit::ToQString(s.part);
            const QString colour = ForeOrBack(s, index) == 0 ? QStringLiteral("文字色") : QStringLiteral("背景色");
            widget->setAccessibleName(part + QLatin1Char(' ') + colour);
        }
    }
}

void Form5::ColorChange(QWidget* dest2, int foreOrBack, int colorNo) {
    QColor start;
    if ((foreOrBack == 0 || foreOrBack == 1) && dest2 != nullptr) {
        start = CurrentColor(dest2, foreOrBack == 0);
    } else {
        start = CurrentColor(form1_.centralWidget(), false);
    }
    const std::optional<QColor> chosen = options_.chooser(this, start);
    if (!chosen || !chosen->isValid()) return;  // cancelled: nothing changes, nothing is saved
    table_(colorNo) = TableValueOf(*chosen);
    ApplyColorsToSwatches(*this, table_);
    ApplyColorsToCalculator(form1_, table_);
    SaveColorTable(table_, colorNo, options_.folder);
}

void Form5::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace sorbel
