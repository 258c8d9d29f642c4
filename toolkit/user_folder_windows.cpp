#include "toolkit/user_folder.h"

#include <QCoreApplication>
#include <QDir>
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

// Whether a file can be made in `folder`, by making one: Windows protects
// folders such as Program Files by access rights, which the read-only
// attribute (all that QFileInfo::isWritable looks at) knows nothing of, and
// the rights a user has there are for the system to work out. The file is
// gone when its handle closes, even if the program dies meanwhile.
bool FolderTakesFiles(const QString& folder) {
    const std::wstring probe =
        QDir::toNativeSeparators(folder + QStringLiteral("/.sorbel-write-test-%1.tmp").arg(GetCurrentProcessId()))
            .toStdWString();
    const HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}

}  // namespace

ProgramFolder RunningProgramFolder() {
    const QString program = QCoreApplication::applicationDirPath();
    return {program, IsInstalledProgramFolder(program, RecordedInstallFolder()), FolderTakesFiles(program)};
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
