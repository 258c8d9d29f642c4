/*
 * Draws the program's widgets through Qt's Fusion style and, while a high contrast theme is shown,
 * replaces some elements with flat shapes in palette colours. Each drawing override decides afresh
 * at every call whether contrast applies to the widget, and hands Fusion whatever it does not draw
 * itself. Single elements go through DrawFlat and scroll bars are put together piece by piece,
 * both on the shared helpers Edge and Arrow. The widening of menu items applies with or without
 * contrast.
 */
#include "toolkit/program_style.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>
#include <algorithm>

#include "toolkit/high_contrast.h"

namespace sorbel::toolkit {
namespace {

class ProgramStyle : public QProxyStyle {
public:
    // The proxy takes ownership of the Fusion style made here. Naming Fusion keeps the look the
    // same on every desktop; with no base given, QProxyStyle would wrap the platform's default
    // style.
    ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        // Qt may draw with no widget; the theme then applies, and the null test keeps
        // KeepsOwnColors from being asked about nothing.
        const bool contrast = ShownContrastTheme() && (widget == nullptr || !KeepsOwnColors(widget));
        // DrawFlat must paint an element whole and return true, or paint nothing and return false:
        // after false, Fusion draws over the same place.
        if (!contrast || !DrawFlat(element, *option, *painter, widget)) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        // Null when the option is of another type, so it is tested before anything is read through
        // it.
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || bar == nullptr || !ShownContrastTheme() ||
            (widget != nullptr && KeepsOwnColors(widget))) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        // A scroll bar as high contrast draws it: the track in the window's
        // colour, the handle and the arrow buttons as push buttons.
        const QPalette& palette = bar->palette;
        painter->fillRect(bar->rect, palette.window());
        const bool horizontal = bar->orientation == Qt::Horizontal;
        // The rectangles are the base style's own, so the pieces are drawn just where the scroll
        // bar looks for clicks. They go over the track, which must be filled first.
        for (const SubControl part : {SC_ScrollBarSubLine, SC_ScrollBarAddLine, SC_ScrollBarSlider}) {
            const QRect area = subControlRect(CC_ScrollBar, bar, part, widget);
            if (!area.isValid()) continue;
            // Both tests are needed: the active part may merely be under the pointer, and the
            // sunken state alone does not say which part is held.
            const bool pressed = (bar->activeSubControls & part) != 0 && (bar->state & State_Sunken) != 0;
            painter->fillRect(area, palette.button());
            Edge(*painter, area, pressed ? palette.color(QPalette::Highlight) : palette.color(QPalette::ButtonText),
                 pressed ? 2 : 1);
            if (part == SC_ScrollBarSlider) continue;
            const bool back = part == SC_ScrollBarSubLine;
            Arrow(*painter, area, horizontal ? (back ? Qt::LeftArrow : Qt::RightArrow) : (back ? Qt::UpArrow : Qt::DownArrow),
                  palette.color(QPalette::ButtonText));
        }
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (type != CT_MenuItem || item == nullptr || item->menuItemType == QStyleOptionMenuItem::Separator) {
            return size;
        }
        // Room for the "&" the eliding counts, and a check column as wide
        // as the item is high, beyond the one already counted.
        int more = std::max(0, size.height() - pixelMetric(PM_IndicatorWidth, option, widget));
        if (item->text.contains(QLatin1Char('&'))) more += item->fontMetrics.horizontalAdvance(QLatin1Char('&'));
        return size + QSize(more, 0);
    }

private:
    // Draws `element` in high contrast; false for what Fusion draws well then.
    static bool DrawFlat(PrimitiveElement element, const QStyleOption& option, QPainter& painter, const QWidget* widget) {
        const QPalette& palette = option.palette;
        const bool marked = (option.state & (State_HasFocus | State_Sunken)) != 0;
        switch (element) {
        case PE_PanelButtonCommand:
            painter.fillRect(option.rect, palette.button());
            Edge(painter, option.rect, marked ? palette.color(QPalette::Highlight) : palette.color(QPalette::ButtonText),
                 marked ? 2 : 1);
            return true;
        case PE_PanelLineEdit:
            // The panel fills its ground, then shares the border below; the two frame elements get
            // the border alone, leaving their inside untouched.
            painter.fillRect(option.rect, palette.base());
            [[fallthrough]];
        case PE_FrameLineEdit:
        case PE_Frame:
            Edge(painter, option.rect, palette.color(QPalette::Text), 1);
            return true;
        case PE_IndicatorRadioButton: {
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing, true);
            // An outline is centred on its path, so half its width falls outside; one pixel in, it
            // stays within the rectangle.
            const QRectF circle = QRectF(option.rect).adjusted(1, 1, -1, -1);
            painter.setPen(QPen(palette.color(QPalette::Text), 1));
            painter.setBrush(palette.base());
            painter.drawEllipse(circle);
            if ((option.state & State_On) != 0) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(palette.text());
                // A quarter off each side leaves a dot half as wide as the circle: a 16 pixel
                // rectangle gives a circle of 14, an inset of 3.5 and a dot of 7.
                const qreal inset = circle.width() / 4;
                painter.drawEllipse(circle.adjusted(inset, inset, -inset, -inset));
            }
            painter.restore();
            return true;
        }
        case PE_PanelItemViewItem:
            // A selected day of the calendar, in the highlight colour alone.
            if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(&option)) {
                // The cell's own ground goes first, so that a selection covers it. With neither,
                // nothing is painted and the answer is still true, which keeps Fusion from adding
                // a look of its own.
                if (item->backgroundBrush.style() != Qt::NoBrush) painter.fillRect(option.rect, item->backgroundBrush);
                if ((option.state & State_Selected) != 0) painter.fillRect(option.rect, palette.highlight());
                return true;
            }
            return false;
        case PE_FrameFocusRect: {
            // In the colour of the text on the ground it marks.
            const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(&option);
            // An option of another type counts as not highlighted and gets the window's text
            // colour.
            const bool onHighlight = focus != nullptr && focus->backgroundColor == palette.color(QPalette::Highlight);
            Edge(painter, option.rect, palette.color(onHighlight ? QPalette::HighlightedText : QPalette::WindowText), 1);
            return true;
        }
        case PE_IndicatorArrowDown:
            // A tool button's menu arrow, in the button's text colour, which
            // the calendar's month buttons set for the ground they lie on.
            if (qobject_cast<const QToolButton*>(widget) == nullptr) return false;
            Arrow(painter, option.rect, Qt::DownArrow, palette.color(QPalette::ButtonText));
            return true;
        default:
            return false;
        }
    }

    // A triangle in `color` in the middle of `rect`.
    static void Arrow(QPainter& painter, const QRect& rect, Qt::ArrowType direction, const QColor& color) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        // In a 16 by 20 rectangle the size is 8, so a is 4 and b is 2: a triangle 8 across its
        // base and 4 deep.
        const qreal size = std::min(rect.width(), rect.height()) * 0.5;
        const QPointF c = QRectF(rect).center();
        const qreal a = size / 2;
        const qreal b = size / 4;
        QPolygonF triangle;
        switch (direction) {
        case Qt::LeftArrow:
            triangle = {c + QPointF(-b, 0), c + QPointF(b, -a), c + QPointF(b, a)};
            break;
        case Qt::RightArrow:
            triangle = {c + QPointF(b, 0), c + QPointF(-b, -a), c + QPointF(-b, a)};
            break;
        case Qt::UpArrow:
            triangle = {c + QPointF(0, -b), c + QPointF(-a, b), c + QPointF(a, b)};
            break;
        default:
            triangle = {c + QPointF(0, b), c + QPointF(-a, -b), c + QPointF(a, -b)};
            break;
        }
        painter.drawPolygon(triangle);
        painter.restore();
    }

    static void Edge(QPainter& painter, const QRect& rect, const QColor& color, int width) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        // The top and bottom strips take the corners and the side strips only what lies between,
        // so no pixel is painted twice. With a width of 2 on a rectangle 6 high from 0, the strips
        // cover rows 0-1 and 4-5, the sides rows 2-3.
        const QRect inner = rect.adjusted(width, width, -width, -width);
        painter.drawRect(QRect(rect.left(), rect.top(), rect.width(), width));
        painter.drawRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width));
        painter.drawRect(QRect(rect.left(), inner.top(), width, inner.height()));
        painter.drawRect(QRect(rect.right() - width + 1, inner.top(), width, inner.height()));
        painter.restore();
    }
};

}  // namespace

// Each call makes a new style without a parent, the caller's to own until handed on;
// QApplication::setStyle, for one, takes it over.
QStyle* MakeProgramStyle() { return new ProgramStyle(); }

}  // namespace sorbel::toolkit
