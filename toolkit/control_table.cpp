#include "toolkit/control_table.h"

#include <QFrame>
#include <stdexcept>

#include "toolkit/caption_fit.h"
#include "toolkit/controls.h"
#include "toolkit/high_contrast.h"
#include "toolkit/line.h"
#include "toolkit/long_line_box.h"
#include "toolkit/month_calendar.h"
#include "toolkit/picture.h"
#include "toolkit/readable_colors.h"
#include "toolkit/text.h"

namespace sorbel::toolkit {
namespace {


QWidget* Create(const ControlRow& row, QWidget* parent) {
    const QString caption = ToQString(row.caption);
    switch (row.kind) {
    case ControlKind::Label: {
        auto* label = new Label(parent);
        label->setText(caption);
        label->SetAutoSize((row.flags & kAutoSize) != 0);
        // Text sits at the top, as in a label of the designs; long texts wrap
        // unless the label grows to fit them instead.
        label->setAlignment(((row.flags & kCentred) != 0 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        label->setWordWrap((row.flags & kAutoSize) == 0);
        if ((row.flags & kBorder) != 0) {
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            label->setLineWidth(1);
        }
        return label;
    }
    case ControlKind::TextBox: {
        auto* box = new TextBox(parent);
        box->setText(caption);
        // The toolkit's own editing menu would be a way to change the text
        // behind the program's back.
        box->setContextMenuPolicy(Qt::NoContextMenu);
        return box;
    }
    case ControlKind::LongLineBox: {
        auto* box = new LongLineBox(parent);
        box->Append(caption);
        return box;
    }
    case ControlKind::PushButton: {
        auto* button = new PushButton(parent);
        button->setText(caption);
        button->setAutoDefault(false);
        return button;
    }
    case ControlKind::OptionButton: {
        auto* option = new OptionButton(parent);
        option->setText(caption);
        option->setChecked((row.flags & kSelected) != 0);
        option->SetMarkedOnlyByProgram((row.flags & kMarkedByProgram) != 0);
        // Its ground is filled from the role its colours go to (PaintRole),
        // not from Qt's default for buttons.
        option->setBackgroundRole(QPalette::Window);
        return option;
    }
    case ControlKind::Frame: {
        auto* frame = new QFrame(parent);
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        frame->setLineWidth(1);
        // A frame's caption is only ever covered by its contents in the
        // designs, so it is not shown, and not spoken either.
        return frame;
    }
    case ControlKind::Picture: {
        // The image is the window's to set; a caption names it for screen readers.
        auto* picture = new Picture(parent);
        picture->setAccessibleName(caption);
        return picture;
    }
    case ControlKind::MonthCalendar:
        return new MonthCalendar(parent);
    case ControlKind::Line:
        return new Line(parent);
    }
    return nullptr;
}

// Without a tab stop a push button never takes the focus, not even for a
// press that ends elsewhere: typed keys keep going where the program sent them.
// Text boxes need no focus for their click, so a click of any button leaves it
// where it was; an option button, whose event is getting the focus, takes it
// from a left press itself (Qt would give it for any button).
Qt::FocusPolicy FocusPolicyFor(const ControlRow& row) {
    const bool tabStop = (row.flags & kTabStop) != 0;
    switch (row.kind) {
    case ControlKind::PushButton:
        return tabStop ? Qt::StrongFocus : Qt::NoFocus;
    case ControlKind::TextBox:
    case ControlKind::LongLineBox:
    case ControlKind::OptionButton:
        return tabStop ? Qt::TabFocus : Qt::NoFocus;
    case ControlKind::MonthCalendar:
        return tabStop ? Qt::StrongFocus : Qt::ClickFocus;
    case ControlKind::Label:
    case ControlKind::Frame:
    case ControlKind::Picture:
    case ControlKind::Line:
        break;
    }
    return Qt::NoFocus;
}

// Standard colours are set explicitly where a control would otherwise take on
// the colours of the frame that holds it; they are the desktop's (`palette`).
QColor StandardBack(ControlKind kind, const QPalette& palette) {
    switch (kind) {
    case ControlKind::TextBox:
    case ControlKind::LongLineBox:
        return palette.color(QPalette::Base);
    case ControlKind::Label:
    case ControlKind::OptionButton:
    case ControlKind::Frame:
        return palette.color(QPalette::Button);
    case ControlKind::MonthCalendar:
        return palette.color(QPalette::Window);
    case ControlKind::PushButton:
    case ControlKind::Picture:
    case ControlKind::Line:
        break;
    }
    return {};
}

QColor StandardFore(ControlKind kind, const QPalette& palette) {
    switch (kind) {
    case ControlKind::TextBox:
    case ControlKind::LongLineBox:
        return palette.color(QPalette::Text);
    case ControlKind::Label:
    case ControlKind::OptionButton:
    case ControlKind::Frame:
    case ControlKind::MonthCalendar:
        return palette.color(QPalette::WindowText);
    case ControlKind::PushButton:
    case ControlKind::Picture:
    case ControlKind::Line:
        break;
    }
    return {};
}

// A line's row is its start point and the way to its end point.
void Place(QWidget* widget, const ControlRow& row, const Scale& scale) {
    const TwipsRect& r = row.rect;
    if (auto* line = qobject_cast<Line*>(widget)) {
        line->SetEnds(QPoint(scale.Pixels(r.left), scale.Pixels(r.top)),
                      QPoint(scale.Pixels(r.left + r.width), scale.Pixels(r.top + r.height)));
    } else {
        widget->setGeometry(scale.Pixels(r));
    }
}

QColor DesignColor(std::uint32_t value, QColor standard) {
    return value == kStandardColor ? standard : ColorFromBgr(value);
}

// Whether a design colour is one the desktop's scheme decides.
bool FromDesktop(std::uint32_t value) { return value == kStandardColor || value == kWindowTextColor; }

// A caption or text a control shows; a frame's caption never shows, and the
// month calendar keeps its own colours.
bool ShowsText(ControlKind kind) {
    switch (kind) {
    case ControlKind::Label:
    case ControlKind::TextBox:
    case ControlKind::LongLineBox:
    case ControlKind::PushButton:
    case ControlKind::OptionButton:
        return true;
    case ControlKind::Frame:
    case ControlKind::Picture:
    case ControlKind::MonthCalendar:
    case ControlKind::Line:
        break;
    }
    return false;
}

// A caption of the design in one of its own faces, in a control of the size
// designed: a face that stands in for the designed one may be wider. A label
// that sizes itself to its caption grows to fit it instead.
bool ShowsCaptionInDesignedFace(const ControlRow& row) {
    if (row.caption.empty() || row.font.face == Face::Standard) return false;
    switch (row.kind) {
    case ControlKind::Label:
        return (row.flags & kAutoSize) == 0;
    case ControlKind::PushButton:
    case ControlKind::OptionButton:
        return true;
    default:
        return false;
    }
}

}  // namespace

QString ControlName(std::string_view name, int index) {
    QString result = ToQString(name);
    if (index != kNoIndex) result += QLatin1Char('_') + QString::number(index);
    return result;
}

QPalette::ColorRole PaintRole(const QWidget* control, bool fore) {
    if (qobject_cast<const QPushButton*>(control) != nullptr) return fore ? QPalette::ButtonText : QPalette::Button;
    if (qobject_cast<const QLineEdit*>(control) != nullptr || qobject_cast<const LongLineBox*>(control) != nullptr) {
        return fore ? QPalette::Text : QPalette::Base;
    }
    return fore ? QPalette::WindowText : QPalette::Window;
}

namespace {

// What a control was given to show, kept on it so it can be shown again
// after high contrast: its design row's colours as the design names them (a
// colour, the desktop's standard colour for the kind, its window text), and
// the colours the program gives it later (the user's, a window's ground),
// which take their place.
const char* const kDesignKind = "sorbelDesignKind";
const char* const kDesignBack = "sorbelDesignBack";
const char* const kDesignFore = "sorbelDesignFore";
const char* const kGivenBack = "sorbelGivenBack";
const char* const kGivenFore = "sorbelGivenFore";

void GiveColor(QWidget* control, bool fore, const QColor& color) {
    if (control == nullptr || !color.isValid()) return;
    control->setProperty(fore ? kGivenFore : kGivenBack, color);
    ShowColors(control);
}

void SetDesignColors(QWidget* control, const ControlRow& row) {
    control->setProperty(kDesignKind, static_cast<int>(row.kind));
    control->setProperty(kDesignBack, row.back);
    control->setProperty(kDesignFore, row.fore);
    ShowColors(control);
}

}  // namespace

void SetBackColor(QWidget* control, const QColor& color) { GiveColor(control, false, color); }

void SetForeColor(QWidget* control, const QColor& color) { GiveColor(control, true, color); }

// Standard colours come from the desktop's scheme of the moment. Where the
// desktop gives a control's text and the design its ground, or the reverse, a
// dark scheme can bring light text onto a designed light ground: the text
// then turns black or white. Under the light scheme the designs were made on,
// every such text already reads well and keeps its colour.
QColor OwnColor(const QWidget* control, bool fore) {
    if (const QVariant given = control->property(fore ? kGivenFore : kGivenBack); given.isValid()) {
        return given.value<QColor>();
    }
    const QVariant kindValue = control->property(kDesignKind);
    if (!kindValue.isValid()) return {};
    const auto kind = static_cast<ControlKind>(kindValue.toInt());
    const std::uint32_t designBack = control->property(kDesignBack).toUInt();
    const std::uint32_t designFore = control->property(kDesignFore).toUInt();
    const QPalette desktop = DesktopPalette();
    const QColor back = DesignColor(designBack, StandardBack(kind, desktop));
    if (!fore) return back;
    QColor text = DesignColor(designFore, StandardFore(kind, desktop));
    if (ShowsText(kind) && FromDesktop(designBack) != FromDesktop(designFore)) {
        const QColor shown = text.isValid() ? text : desktop.color(PaintRole(control, true));
        const QColor readable = ReadableText(shown, back.isValid() ? back : desktop.color(PaintRole(control, false)));
        if (readable != shown) text = readable;
    }
    return text;
}

QWidget* ControlSet::Find(std::string_view name, int index) const {
    const auto array = controls_.find(name);
    if (array == controls_.end()) return nullptr;
    const auto member = array->second.find(index);
    return member == array->second.end() ? nullptr : member->second;
}

const std::map<int, QWidget*>& ControlSet::Members(std::string_view name) const {
    static const std::map<int, QWidget*> kNone;
    const auto array = controls_.find(name);
    return array == controls_.end() ? kNone : array->second;
}

void ControlSet::Add(std::string_view name, int index, QWidget* widget) {
    controls_[std::string(name)][index] = widget;
}

void OnClick(QWidget* control, const std::function<void()>& handler) {
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        QObject::connect(button, &QAbstractButton::clicked, button, handler);
    } else if (auto* label = qobject_cast<Label*>(control)) {
        QObject::connect(label, &Label::Clicked, label, handler);
    } else if (auto* text = qobject_cast<TextBox*>(control)) {
        QObject::connect(text, &TextBox::Clicked, text, handler);
    } else if (auto* line = qobject_cast<LongLineBox*>(control)) {
        QObject::connect(line, &LongLineBox::Clicked, line, handler);
    } else {
        throw std::logic_error("control has no click event: " + control->objectName().toStdString());
    }
}

void OnGotFocus(QWidget* control, const std::function<void()>& handler) {
    auto* option = qobject_cast<OptionButton*>(control);
    if (option == nullptr) throw std::logic_error("control has no got-focus event: " + control->objectName().toStdString());
    QObject::connect(option, &OptionButton::GotFocus, option, handler);
}

void ControlSet::OnClick(std::string_view name, const std::function<void(int)>& handler) const {
    for (const auto& [index, widget] : Members(name)) {
        const int i = index;
        toolkit::OnClick(widget, [handler, i] { handler(i); });
    }
}

ControlSet BuildControls(QWidget* client, std::span<const ControlRow> rows, const Scale& scale) {
    ControlSet set;
    for (const ControlRow& row : rows) {
        QWidget* parent = client;
        if (!row.container.empty()) {
            parent = set.Find(row.container);
            if (parent == nullptr) throw std::logic_error("container not built yet: " + std::string(row.container));
        }
        QWidget* widget = Create(row, parent);
        widget->setObjectName(ControlName(row.name, row.index));
        Place(widget, row, scale);
        widget->setFont(MakeFont(row.font, scale));
        widget->setFocusPolicy(FocusPolicyFor(row));
        // A composite control (the month calendar) takes the focus through its proxy.
        if (QWidget* proxy = widget->focusProxy()) proxy->setFocusPolicy(widget->focusPolicy());
        SetDesignColors(widget, row);
        if (!row.description.empty()) widget->setAccessibleDescription(ToQString(row.description));
        set.Add(row.name, row.index, widget);
    }
    // Once every control is in place, since one stacked above another may
    // cover part of its caption.
    for (const ControlRow& row : rows) {
        if (ShowsCaptionInDesignedFace(row)) FitCaption(set.Find(row.name, row.index));
    }
    return set;
}

}  // namespace sorbel::toolkit
