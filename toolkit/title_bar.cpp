#include "toolkit/title_bar.h"

#include <QEvent>
#include <algorithm>
#include <cmath>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>
#include <QWindow>

#include "toolkit/readable_colors.h"

namespace sorbel::toolkit {
namespace {

constexpr int kPadding = 4;
constexpr int kIconSize = 20;
constexpr QSize kButtonSize(26, 22);
// The style's symbol for a button at `ratio`, drawn in `color` alone: the
// style draws it in a colour of its own, which may be that of the bar's ground.
QIcon Glyph(const QToolButton& button, int standardIcon, const QColor& color, qreal ratio) {
    const QIcon icon = button.style()->standardIcon(static_cast<QStyle::StandardPixmap>(standardIcon));
    QPixmap pixmap = icon.pixmap(button.iconSize(), ratio);
    if (pixmap.isNull()) return icon;
    QPainter painter(&pixmap);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRect(QPoint(0, 0), pixmap.size()), color);
    painter.end();
    return QIcon(pixmap);
}

// A bar button whose glyph is made for the device pixel ratio it is painted
// at, not the one it was built at: on Wayland a window learns its fractional
// scale from the compositor only once it is shown (until then it has the
// screen's whole one), and a window moved to another screen takes that
// screen's ratio.
class GlyphButton : public QToolButton {
public:
    using QToolButton::QToolButton;

    void SetGlyph(int standardIcon, const QColor& color) {
        standardIcon_ = standardIcon;
        color_ = color;
        glyphRatio_ = 0;
        update();
    }
    int StandardIcon() const { return standardIcon_; }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        const qreal ratio = devicePixelRatioF();
        if (ratio != glyphRatio_) {
            glyph_ = Glyph(*this, standardIcon_, color_, ratio);
            glyphRatio_ = ratio;
        }
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        option.icon = glyph_;
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
    }

private:
    int standardIcon_ = 0;
    QColor color_;
    QIcon glyph_;
    qreal glyphRatio_ = 0;
};

}  // namespace

TitleBarColors TitleBarColorsFor(const QPalette& window) {
    const QColor ground = window.color(QPalette::Window);
    const QColor title = ReadableText(window.color(QPalette::Active, QPalette::WindowText), ground);
    // Dimmer while another window has the keyboard: halfway, in contrast,
    // from the active title's down to the least a glyph may have, so it is
    // told apart at a glance and still read.
    const double inactive = std::sqrt(ContrastRatio(title, ground) * kGlyphContrast);
    return {ground, title, DimmedText(title, ground, inactive), ReadableText(title, ground, kGlyphContrast)};
}

TitleBar::TitleBar(QWidget* window, Buttons buttons) : QWidget(window), window_(window) {
    setObjectName(QStringLiteral("TitleBar"));
    // The bar is the window's own frame: it must never hold the focus, which
    // belongs to the window's controls.
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
    colors_ = TitleBarColorsFor(window_->palette());
    if (buttons.testFlag(Minimise)) {
        minimise_ = AddButton("TitleBarMinimise", QStringLiteral("最小化"), QStyle::SP_TitleBarMinButton);
        connect(minimise_, &QToolButton::clicked, window_, &QWidget::showMinimized);
    }
    if (buttons.testFlag(Maximise)) {
        maximise_ = AddButton("TitleBarMaximise", QString(), QStyle::SP_TitleBarMaxButton);
        connect(maximise_, &QToolButton::clicked, window_, [this] {
            if (window_->isMaximized()) {
                window_->showNormal();
            } else {
                window_->showMaximized();
            }
        });
        ShowMaximiseOrRestore();
    }
    if (buttons.testFlag(Close)) {
        close_ = AddButton("TitleBarClose", QStringLiteral("閉じる"), QStyle::SP_TitleBarCloseButton);
        connect(close_, &QToolButton::clicked, window_, &QWidget::close);
    }
    window_->installEventFilter(this);
    setGeometry(0, 0, window_->width(), Height());
    PlaceButtons();
}

QToolButton* TitleBar::AddButton(const char* name, const QString& accessibleName, int standardIcon) {
    auto* button = new GlyphButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(accessibleName);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    button->setFixedSize(kButtonSize);
    SetGlyph(button, standardIcon);
    return button;
}

// However the window came to be maximised (this button, or a key of the
// desktop's), the button offers the way back.
void TitleBar::ShowMaximiseOrRestore() {
    const bool maximised = window_->isMaximized();
    const int icon = maximised ? QStyle::SP_TitleBarNormalButton : QStyle::SP_TitleBarMaxButton;
    SetGlyph(maximise_, icon);
    maximise_->setAccessibleName(maximised ? QStringLiteral("元に戻す") : QStringLiteral("最大化"));
}

int TitleBar::Height() const { return std::max(28, fontMetrics().height() + 2 * kPadding + 4); }

QRect TitleBar::TitleRect() const {
    const int left = kPadding + kIconSize + 2 * kPadding;
    int buttons = width();
    for (const QToolButton* button : {minimise_, maximise_, close_}) {
        if (button != nullptr) buttons = std::min(buttons, button->x());
    }
    return QRect(left, 0, buttons - kPadding - left, Height() - 1);
}

bool TitleBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        switch (event->type()) {
        case QEvent::WindowTitleChange:
            // Once a second for the title clock: repaint the words alone.
            if (window_->windowTitle() != paintedTitle_) update(TitleRect());
            break;
        case QEvent::WindowStateChange:
            if (maximise_ != nullptr) ShowMaximiseOrRestore();
            break;
        case QEvent::ActivationChange:
        case QEvent::WindowIconChange:
            update();
            break;
        case QEvent::PaletteChange:
            ShowColors();
            break;
        case QEvent::Resize:
            setGeometry(0, 0, window_->width(), Height());
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The window's colours decide the bar's; its buttons' glyphs follow them.
void TitleBar::ShowColors() {
    colors_ = TitleBarColorsFor(window_->palette());
    for (QToolButton* button : {minimise_, maximise_, close_}) {
        if (button != nullptr) SetGlyph(button, static_cast<GlyphButton*>(button)->StandardIcon());
    }
    update();
}

// The style's symbol `standardIcon`, kept so a change of colours redraws it.
// Every button of the bar is a GlyphButton (AddButton).
void TitleBar::SetGlyph(QToolButton* button, int standardIcon) const {
    static_cast<GlyphButton*>(button)->SetGlyph(standardIcon, colors_.glyph);
}

void TitleBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceButtons();
}

// Also called directly: a widget not yet shown gets no resize events.
void TitleBar::PlaceButtons() {
    // Right to left: close, maximise, minimise.
    const int top = (Height() - kButtonSize.height()) / 2;
    int right = width() - kPadding;
    for (QToolButton* button : {close_, maximise_, minimise_}) {
        if (button == nullptr) continue;
        right -= kButtonSize.width();
        button->move(right, top);
    }
}

void TitleBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), colors_.ground);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);

    const QIcon icon = window_->windowIcon();
    icon.paint(&painter, QRect(kPadding + kPadding / 2, (Height() - 1 - kIconSize) / 2, kIconSize, kIconSize));

    const bool active = window_->isActiveWindow();
    painter.setPen(active ? colors_.title : colors_.inactiveTitle);
    paintedTitle_ = window_->windowTitle();
    painter.drawText(TitleRect(), Qt::AlignLeft | Qt::AlignVCenter, ShownTitle());
}

QString TitleBar::ShownTitle() const {
    return fontMetrics().elidedText(window_->windowTitle(), Qt::ElideMiddle, TitleRect().width());
}

void TitleBar::mousePressEvent(QMouseEvent* event) {
    // The display system moves the window; double clicks do nothing: the
    // buttons say what the window may do.
    if (event->button() == Qt::LeftButton && window_->windowHandle() != nullptr) {
        window_->windowHandle()->startSystemMove();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

}  // namespace sorbel::toolkit
