#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/control_index.h"
#include "toolkit/fonts.h"
#include "toolkit/units.h"

// Window designs as data: one row per control, turned into widgets by one
// builder, so a window's look is read from a table rather than from code.
namespace sorbel::toolkit {

enum class ControlKind { Label, TextBox, LongLineBox, PushButton, OptionButton, Frame, Picture, MonthCalendar, Line };

enum ControlFlag : unsigned {
    kNoFlags = 0,
    kBorder = 1u << 0,         // single-line border (labels)
    kCentred = 1u << 1,        // caption centred (labels)
    kAutoSize = 1u << 2,       // label sizes itself to its caption
    kTabStop = 1u << 3,        // the Tab key reaches it
    kSelected = 1u << 4,       // option button marked at start
    kMarkedByProgram = 1u << 5,  // option button: a click does not mark it
};

// The toolkit's own colour for the kind of control ("—" in a design).
inline constexpr std::uint32_t kStandardColor = 0xFFFFFFFFu;

struct ControlRow {
    std::string_view name;       // "Command1"
    int index;                   // array member index, or kNoIndex
    ControlKind kind;
    std::string_view caption;    // caption or initial text
    std::string_view container;  // "" for the window's client area, else a Frame above
    TwipsRect rect;              // in the container; a Line runs from (left, top) by (width, height)
    std::uint32_t back;          // 0x00BBGGRR, kWindowTextColor or kStandardColor
    std::uint32_t fore;
    FontSpec font;
    unsigned flags;
    std::string_view description;  // in words, for screen readers; may be empty
};

// "Command1" member 5 is the widget "Command1_5"; a single control keeps its name.
QString ControlName(std::string_view name, int index);

// Colours go to the palette roles the control's kind paints with; they are
// kept on the control, and drawn unless high contrast shows
// (toolkit/high_contrast.h).
void SetBackColor(QWidget* control, const QColor& color);
void SetForeColor(QWidget* control, const QColor& color);
// The palette role a control paints its text (fore) or its ground with.
QPalette::ColorRole PaintRole(const QWidget* control, bool fore);

// The colour of a control's text (fore) or ground as its own colours give
// it, whatever high contrast shows: the last one set, else its design row's,
// with the desktop's standard colours. A text the desktop gives on a ground
// the design gives, or the reverse, turns black or white where it would
// read below kTextContrast (toolkit/readable_colors.h). Invalid where
// neither gives one (the control takes the colour around it).
QColor OwnColor(const QWidget* control, bool fore);

// The widgets of one window, found by design name (and array index).
class ControlSet {
public:
    QWidget* Find(std::string_view name, int index = kNoIndex) const;
    template <class T>
    T* Get(std::string_view name, int index = kNoIndex) const {
        return qobject_cast<T*>(Find(name, index));
    }
    // Array members by index (a single control is the member kNoIndex).
    const std::map<int, QWidget*>& Members(std::string_view name) const;

    // Members of an array share one handler, which receives the member's index.
    void OnClick(std::string_view name, const std::function<void(int index)>& handler) const;

    void Add(std::string_view name, int index, QWidget* widget);

private:
    std::map<std::string, std::map<int, QWidget*>, std::less<>> controls_;
};

// The one event of a control that the designs route: a click, or for an
// option button getting the focus. A kind without it is a broken design: throws.
void OnClick(QWidget* control, const std::function<void()>& handler);
void OnGotFocus(QWidget* control, const std::function<void()>& handler);

// Builds every row's widget inside `client`, in table order; a container must
// come before the controls it holds.
ControlSet BuildControls(QWidget* client, std::span<const ControlRow> rows, const Scale& scale);

}  // namespace sorbel::toolkit
