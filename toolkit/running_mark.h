#pragma once

#include <QString>

// Whether the program runs, as its installer sees it: Windows refuses to
// replace or delete a program or library in use, file by file, so an
// installer that went ahead would leave a mix of old and new files, or files
// nothing removes. The installer and the uninstaller (packaging/windows/
// sorbel.nsi) look for the mark of the folder they work on and wait for it
// to go. Windows: a named mutex (running_mark_windows.cpp); Linux: nothing,
// since a package upgrade there replaces the files of a running program
// safely (running_mark_linux.cpp).
namespace sorbel::toolkit {

// Held from construction to destruction, by every calculator running from
// the program's folder (two at once hold it both).
class RunningMark {
public:
    RunningMark();
    ~RunningMark();
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

    // Whether the system holds the mark now (Linux: never).
    bool Held() const { return handle_ != nullptr; }

private:
    void* handle_ = nullptr;
};

// The mark's name for the program folder `folder`, as the installer makes it
// from its install folder: "Local\SorbelRunning:" and the folder's long
// path in lower case, with "/" for "\" and no "/" at the end. Empty on Linux.
QString RunningMarkName(const QString& folder);

}  // namespace sorbel::toolkit
