#include "toolkit/high_contrast.h"

#include <QApplication>
#include <QWidget>

#include "toolkit/control_table.h"

namespace sorbel::toolkit {
namespace {

const char* const kKeepsOwnColors = "sorbelKeepsOwnColors";

// While high contrast shows: its theme, and what it replaced. The
// application owns it, as it owns its palette; it goes when the theme does.
class ShownContrast : public QObject {
    Q_OBJECT
public:
    ShownContrast(const ContrastTheme& theme, const QPalette& desktop, bool desktopWasSet)
        : QObject(QCoreApplication::instance()), theme_(theme), desktop_(desktop), desktopWasSet_(desktopWasSet) {}

    ContrastTheme theme_;
    QPalette desktop_;
    bool desktopWasSet_;  // the application had a palette of its own, not just the desktop's
};

ShownContrast* Shown() {
    QCoreApplication* application = QCoreApplication::instance();
    return application == nullptr ? nullptr
                                  : application->findChild<ShownContrast*>(QString(), Qt::FindDirectChildrenOnly);
}

// Every role of every group from the theme's pairs; edges (the shades Qt
// draws frames and bevels with) in the text colour, as Windows draws them.
QPalette ThemePalette(const ContrastTheme& theme) {
    QPalette palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        const auto set = [&palette, group](QPalette::ColorRole role, const QColor& color) {
            palette.setColor(group, role, color);
        };
        const QColor& text = disabled ? theme.grayText : theme.windowText;
        set(QPalette::Window, theme.window);
        set(QPalette::WindowText, text);
        set(QPalette::Base, theme.window);
        set(QPalette::AlternateBase, theme.window);
        set(QPalette::Text, text);
        set(QPalette::PlaceholderText, theme.grayText);
        set(QPalette::Button, theme.buttonFace);
        set(QPalette::ButtonText, disabled ? theme.grayText : theme.buttonText);
        set(QPalette::BrightText, theme.windowText);
        set(QPalette::Highlight, theme.highlight);
        set(QPalette::HighlightedText, theme.highlightText);
        set(QPalette::ToolTipBase, theme.window);
        set(QPalette::ToolTipText, theme.windowText);
        set(QPalette::Link, theme.windowText);
        set(QPalette::LinkVisited, theme.windowText);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        set(QPalette::Accent, theme.highlight);
#endif
        for (const QPalette::ColorRole edge :
             {QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow}) {
            set(edge, text);
        }
    }
    return palette;
}

// Every window and control the toolkit coloured, shown anew. The
// application's palette reaches the others at once, not at the next turn of
// the event loop, so that what is drawn next is all in the new colours.
void ShowEveryWidget() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationPaletteChange);
    for (QWidget* widget : QApplication::allWidgets()) ShowColors(widget);
}

// A palette with every role of every group set, so a widget takes none from
// the window around it.
QPalette EveryRole(const QPalette& from) {
    QPalette palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::NoRole) continue;
            const auto r = static_cast<QPalette::ColorRole>(role);
            palette.setColor(group, r, from.color(group, r));
        }
    }
    return palette;
}

}  // namespace

void ShowColors(QWidget* control) {
    const bool keepsItself = control->property(kKeepsOwnColors).toBool();
    const QColor back = OwnColor(control, false);
    const QColor fore = OwnColor(control, true);
    if (!keepsItself && !back.isValid() && !fore.isValid()) return;
    const bool contrast = Shown() != nullptr;
    // In high contrast a control takes everything from the theme, through the
    // application's palette, unless it keeps its own colours: then the one
    // that keeps them stands on the desktop's palette, and what it holds on it.
    QPalette palette = contrast && keepsItself ? EveryRole(DesktopPalette()) : QPalette();
    if (!contrast || KeepsOwnColors(control)) {
        if (back.isValid()) {
            const QPalette::ColorRole role = PaintRole(control, false);
            palette.setColor(role, back);
            // Only a widget that fills its background shows the window colour.
            if (role == QPalette::Window) control->setAutoFillBackground(true);
        }
        if (fore.isValid()) palette.setColor(PaintRole(control, true), fore);
    }
    control->setPalette(palette);
}

void ShowHighContrast(const std::optional<ContrastTheme>& theme) {
    ShownContrast* shown = Shown();
    if (theme) {
        if (shown != nullptr && shown->theme_ == *theme) return;
        if (shown == nullptr) {
            shown = new ShownContrast(*theme, QGuiApplication::palette(), QCoreApplication::testAttribute(Qt::AA_SetPalette));
        }
        shown->theme_ = *theme;
        QApplication::setPalette(ThemePalette(*theme));
    } else {
        if (shown == nullptr) return;
        // A palette the program never set goes back to being the desktop's,
        // and follows the desktop's scheme again.
        QApplication::setPalette(shown->desktopWasSet_ ? shown->desktop_ : QPalette());
        delete shown;
    }
    ShowEveryWidget();
}

std::optional<ContrastTheme> ShownContrastTheme() {
    if (const ShownContrast* shown = Shown()) return shown->theme_;
    return std::nullopt;
}

QPalette DesktopPalette() {
    if (const ShownContrast* shown = Shown()) return shown->desktop_;
    return QGuiApplication::palette();
}

void KeepOwnColors(QWidget* widget) {
    widget->setProperty(kKeepsOwnColors, true);
    ShowColors(widget);
    for (QWidget* inside : widget->findChildren<QWidget*>()) ShowColors(inside);
}

bool KeepsOwnColors(const QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (widget->property(kKeepsOwnColors).toBool()) return true;
        if (widget->isWindow()) break;
    }
    return false;
}

}  // namespace sorbel::toolkit

#include "high_contrast.moc"
