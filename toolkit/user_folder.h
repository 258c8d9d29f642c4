#pragma once

#include <QString>

// Where the running program lies and where its user keeps settings: the part
// of choosing a folder for "color.ini" that differs from one system to the
// next (user_folder_linux.cpp, user_folder_windows.cpp).
namespace sorbel::toolkit {

// Where the program runs from, as far as the choice of a settings folder cares.
struct ProgramFolder {
    QString path;
    bool installed = false;  // put in place by the system's installer, not a build or a copy
    // The system lets this user make a file there: decided by trying
    // (Windows: access rights, which the read-only attribute does not show)
    // or by asking the system (Linux: permissions, ACLs, a read-only mount).
    bool writable = false;
};

// The running program's folder. Installed means:
// - Linux: it is the bin folder of the prefix the program was built for;
// - Windows: it is the folder the installer recorded for this user
//   (HKEY_CURRENT_USER\Software\Sorbel, InstallDir), which the uninstaller
//   removes again. A per-user install folder can be written like any copy,
//   so whether it can be written says nothing.
ProgramFolder RunningProgramFolder();

// The user's own folder for the settings of programs, with a trailing "/":
// - Linux: $XDG_CONFIG_HOME, else ~/.config (see XdgConfigFolder);
// - Windows: the roaming application data folder (%APPDATA%).
QString UserConfigFolder();

// Whether `programFolder` is `installFolder`, also when reached by another
// path (on a merged /usr, /bin is /usr/bin; on Windows letters differ in case
// and a folder has a short name too). False when either is empty or missing.
bool IsInstalledProgramFolder(const QString& programFolder, const QString& installFolder);

// The configuration folder of the XDG base directories, with a trailing "/":
// $XDG_CONFIG_HOME when it is an absolute path (a relative one is ignored),
// else ~/.config.
QString XdgConfigFolder(const QString& xdgConfigHome, const QString& home);

}  // namespace sorbel::toolkit
