#include "toolkit/user_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <string>

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

namespace sorbel::toolkit {
namespace {

// Where the installer put the program for this user: written by the
// installer, removed by the uninstaller. Read with the registry's own call
// rather than QSettings, which creates a missing key (and deletes it again):
// a copy that was never installed must leave the registry untouched.
QString RecordedInstallFolder() {
    const wchar_t* key = L"Software\\Sorbel";
    const wchar_t* value = L"InstallDir";
    DWORD bytes = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, key, value, RRF_RT_REG_SZ, nullptr, nullptr, &bytes) != ERROR_SUCCESS) {
        return {};
    }
    std::wstring folder(bytes / sizeof(wchar_t) + 1, L'\0');
    bytes = static_cast<DWORD>(folder.size() * sizeof(wchar_t));
    if (RegGetValueW(HKEY_CURRENT_USER, key, value, RRF_RT_REG_SZ, nullptr, folder.data(), &bytes) != ERROR_SUCCESS) {
        return {};
    }
    return QString::fromWCharArray(folder.c_str());
}

}  // namespace

ProgramFolder RunningProgramFolder() {
    const QString program = QCoreApplication::applicationDirPath();
    return {program, IsInstalledProgramFolder(program, RecordedInstallFolder()), QFileInfo(program).isWritable()};
}

QString UserConfigFolder() {
    // The roaming folder: settings follow the user from machine to machine.
    PWSTR path = nullptr;
    QString folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &path))) {
        folder = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    }
    CoTaskMemFree(path);
    // Only a broken profile has none; its place by default then.
    if (folder.isEmpty()) folder = QDir::homePath() + QStringLiteral("/AppData/Roaming");
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

}  // namespace sorbel::toolkit
