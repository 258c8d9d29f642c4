#pragma once

#include <QDialog>
#include <cstdint>
#include <span>
#include <string_view>

#include "toolkit/control_table.h"
#include "toolkit/units.h"

namespace sorbel {

struct ToolWindowDesign {
    std::string_view name;  // "Form2"
    std::string_view caption;
    toolkit::TwipsRect rect;  // screen position; width and height of the client area
    std::uint32_t back;       // 0x00BBGGRR, or toolkit::kStandardColor
    std::uint32_t fore;
    std::span<const toolkit::ControlRow> controls;
};

// A small window that the main window shows modally: a fixed tool window with
// only a close button, kept out of the task bar, at its design position and
// client size, with its controls built from the design table. However it is
// closed, it is unloaded: the next showing builds a new one.
class ToolWindow : public QDialog {
    Q_OBJECT
public:
    ToolWindow(QWidget* owner, const ToolWindowDesign& design, const toolkit::Scale& scale);

    const toolkit::ControlSet& Controls() const { return controls_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    toolkit::ControlSet controls_;
};

}  // namespace sorbel
