#include "colors/form1_picture.h"

#include <QAbstractButton>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QTime>
#include <array>
#include <string_view>

#include "mainwindow/form1.h"
#include "mainwindow/title_caption.h"
#include "mainwindow/version.h"
#include "toolkit/high_contrast.h"
#include "toolkit/program_icon.h"
#include "toolkit/text.h"

namespace sorbel {
namespace {

struct PictureKey {
    std::string_view control;
    int index;
};

// 120 + 15 = 135, stored in M1 and added twice to M2; then 270 - 135 = 135.
constexpr std::array kKeys = std::to_array<PictureKey>({
    {"Command1", 1}, {"Command1", 2}, {"Command1", 0}, {"Command3", 0}, {"Command1", 1}, {"Command1", 5},
    {"Command2", kNoIndex}, {"Command10", 0}, {"Command11", 1}, {"Command11", 1},
    {"Command1", 2}, {"Command1", 7}, {"Command1", 0}, {"Command3", 1}, {"Command1", 1}, {"Command1", 3},
    {"Command1", 5}, {"Command2", kNoIndex},
});

// A title bar of the plain kind, with the title clock's text and the buttons
// the main window has (its maximise button disabled).
void DrawTitleBar(QPainter& painter, const QRect& bar) {
    QLinearGradient ground(bar.topLeft(), bar.topRight());
    ground.setColorAt(0, QColor(0x0A, 0x24, 0x6A));
    ground.setColorAt(1, QColor(0xA6, 0xCA, 0xF0));
    painter.fillRect(bar, ground);

    const int iconSize = bar.height() - 4;
    painter.drawImage(QRect(bar.left() + 2, bar.top() + 2, iconSize, iconSize), toolkit::ProgramIconImage());

    const int buttonSize = bar.height() - 4;
    QRect button(bar.right() - 2 - buttonSize, bar.top() + 2, buttonSize, buttonSize);
    struct TitleButton {
        const char* glyph;
        bool enabled;
    };
    for (const TitleButton& b : {TitleButton{"×", true}, TitleButton{"□", false}, TitleButton{"_", true}}) {
        painter.fillRect(button, QColor(0xD4, 0xD0, 0xC8));
        painter.setPen(b.enabled ? QColor(Qt::black) : QColor(0x80, 0x80, 0x80));
        painter.drawText(button, Qt::AlignCenter, QString::fromUtf8(b.glyph));
        button.translate(-(buttonSize + 2), 0);
    }

    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(bar.height() * 3 / 5);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QString title = ClockCaption(toolkit::ToQString(kVersionText), QTime::currentTime());
    const QRect text(bar.left() + iconSize + 6, bar.top(), button.right() - bar.left() - iconSize - 8, bar.height());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, title);
}

}  // namespace

QImage Form1Picture() {
    Form1::Options options;
    options.dotsPerInch = kPictureDotsPerInch;
    Form1 form1(std::move(options));
    // As designed, whatever high contrast shows meanwhile.
    toolkit::KeepOwnColors(&form1);
    form1.Timer1()->stop();
    for (const PictureKey& key : kKeys) {
        if (auto* button = form1.Controls().Get<QAbstractButton>(key.control, key.index)) button->click();
    }

    // Laid out as if shown, without appearing on any screen.
    form1.setAttribute(Qt::WA_DontShowOnScreen);
    form1.show();
    const QImage client = form1.centralWidget()->grab().toImage();
    const QImage menu = form1.menuBar()->grab().toImage();
    form1.hide();

    QImage picture(kPictureSize, QImage::Format_RGB32);
    picture.fill(QColor(0xD4, 0xD0, 0xC8));  // the window's border
    QPainter painter(&picture);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    const QPoint origin = kPictureClientOrigin;
    // The grabs are at the screen's device pixel ratio; the picture is laid
    // out, and they are drawn, in device-independent pixels.
    const int menuTop = origin.y() - qRound(menu.deviceIndependentSize().height());
    // Over the client area's width, as wide as the menu bar below it.
    DrawTitleBar(painter, QRect(origin.x(), origin.x(), client.deviceIndependentSize().toSize().width(), menuTop - origin.x()));
    painter.drawImage(QPoint(origin.x(), menuTop), menu);
    painter.drawImage(origin, client);
    painter.end();
    return picture;
}

}  // namespace sorbel
