#pragma once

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
// the program's folder (two at once hold it both). Windows: the mutex
// "Local\SorbelRunning:" and the folder's long path in lower case, with "/"
// for "\", as the installer names it from its install folder.
class RunningMark {
public:
    RunningMark();
    ~RunningMark();
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

private:
    [[maybe_unused]] void* handle_ = nullptr;  // the system's mark, where it has one (Windows)
};

}  // namespace sorbel::toolkit
