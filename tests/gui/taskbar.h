#pragma once

#include <QString>
#include <memory>

class QWidget;

namespace sorbel::test {

// A taskbar along the bottom of the primary screen, `devicePixels` high,
// which the system takes off the screen's available area, as desktop panels
// and Windows' taskbar are; gone again with the object. How a taskbar is
// made differs by system (taskbar_x11.cpp, taskbar_windows.cpp).
class Taskbar {
public:
    explicit Taskbar(int devicePixels);
    ~Taskbar();
    Taskbar(const Taskbar&) = delete;
    Taskbar& operator=(const Taskbar&) = delete;

    // Empty once the area excludes it, else why not.
    QString Fault() const { return fault_; }

private:
    QString fault_;
    std::unique_ptr<QWidget> dock_;  // X11
    void* saved_ = nullptr;          // Windows: the work area before
};

}  // namespace sorbel::test
