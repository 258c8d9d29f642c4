// The calculator's texts on bare Qt labels: every caption of the main window,
// in its designed face, size and place, under the same menu bar, and nothing
// else. What start-up costs beyond this is the calculator's own; up to it is
// the cost of drawing its design's text at all.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <map>
#include <string_view>

#include "app/startup_probe.h"
#include "mainwindow/form1_design.h"
#include "toolkit/fonts.h"
#include "toolkit/text.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    sorbel::toolkit::InstallJapaneseSubstitutions();
    const sorbel::toolkit::Scale scale = sorbel::toolkit::Scale::ForScreen();
    QMainWindow window;
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    for (const auto& row : sorbel::Form1Menus()) {
        if (row.menu.empty()) window.menuBar()->addMenu(sorbel::toolkit::ToQString(row.caption));
    }
    // Containers come before what they hold: each frame's place in the window.
    std::map<std::string_view, sorbel::toolkit::TwipsRect> frames;
    for (const auto& row : sorbel::Form1Controls()) {
        sorbel::toolkit::TwipsRect place = row.rect;
        if (const auto frame = frames.find(row.container); frame != frames.end()) {
            place.left += frame->second.left;
            place.top += frame->second.top;
        }
        if (row.kind == sorbel::toolkit::ControlKind::Frame) {
            frames[row.name] = place;
            continue;
        }
        if (row.caption.empty()) continue;
        auto* label = new QLabel(sorbel::toolkit::ToQString(row.caption), client);
        label->setFont(sorbel::toolkit::MakeFont(row.font, scale));
        label->setGeometry(scale.Pixels(place));
    }
    const QRect area = scale.Pixels(sorbel::Form1Window().rect);
    window.resize(area.width(), area.height() + window.menuBar()->sizeHint().height());
    sorbel::InstallStartupProbe(window);
    window.show();
    return QApplication::exec();
}
