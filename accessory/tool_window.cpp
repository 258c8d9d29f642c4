#include "accessory/tool_window.h"

#include <QKeyEvent>

#include "toolkit/program_icon.h"
#include "toolkit/text.h"
#include "toolkit/window_frame.h"

namespace sorbel {

ToolWindow::ToolWindow(QWidget* owner, const ToolWindowDesign& design, const toolkit::Scale& scale)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(toolkit::ToQString(design.name));
    setWindowTitle(toolkit::ToQString(design.caption));
    setWindowIcon(toolkit::ProgramIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    if (design.back != toolkit::kStandardColor) toolkit::SetBackColor(this, toolkit::ColorFromBgr(design.back));
    if (design.fore != toolkit::kStandardColor) toolkit::SetForeColor(this, toolkit::ColorFromBgr(design.fore));

    controls_ = toolkit::BuildControls(this, design.controls, scale);
    // The design's sizes of the labels that size themselves to their caption
    // fit the captions in the designer's font; where a substitute face is
    // larger such a label grows, so that its caption is never cut off.
    for (const toolkit::ControlRow& row : design.controls) {
        if (row.kind != toolkit::ControlKind::Label || (row.flags & toolkit::kAutoSize) == 0) continue;
        QWidget* label = controls_.Find(row.name, row.index);
        label->resize(label->size().expandedTo(label->sizeHint()));
    }

    // Placed where designed rather than centred over the owner.
    const QRect area = scale.Pixels(design.rect);
    move(area.topLeft());
    setFixedSize(area.size());
    toolkit::FrameModalWindow(this, toolkit::ModalFrame::Fixed);
}

void ToolWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        // No button is the cancel button, so Esc does not close the window.
        event->ignore();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // No button is the default button either: a focused button has
        // pressed itself already (toolkit::PushButton), and Enter on any
        // other control presses nothing.
        event->ignore();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void ToolWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The main window takes no input meanwhile, so typed keys must come here
    // even where no window manager hands the new window the focus.
    activateWindow();
}

}  // namespace sorbel
