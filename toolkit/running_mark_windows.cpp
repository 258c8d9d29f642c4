#include "toolkit/running_mark.h"

#include <QCoreApplication>
#include <QDir>
#include <string>

#include <windows.h>

namespace sorbel::toolkit {
namespace {

QString RunningMarkName(const QString& folder) {
    // As the installer does it (GetLongPathNameW, CharLowerW): a folder
    // reached by its short name, or typed in another case, is the same.
    std::wstring path = QDir::toNativeSeparators(folder).toStdWString();
    const DWORD length = GetLongPathNameW(path.c_str(), nullptr, 0);
    if (length > 0) {
        std::wstring longPath(length, L'\0');
        const DWORD written = GetLongPathNameW(path.c_str(), longPath.data(), length);
        if (written > 0 && written < length) path.assign(longPath.c_str(), written);
    }
    if (!path.empty()) CharLowerBuffW(path.data(), static_cast<DWORD>(path.size()));
    QString name = QString::fromStdWString(path);
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (name.endsWith(QLatin1Char('/'))) name.chop(1);
    return QStringLiteral("Local\\SorbelRunning:") + name;
}

}  // namespace

RunningMark::RunningMark() {
    // Opened when another calculator holds it already. A name too long for a
    // mutex (a folder path of more than about 240 characters) gives none: the
    // installer then finds the program's files in use instead.
    const std::wstring name = RunningMarkName(QCoreApplication::applicationDirPath()).toStdWString();
    handle_ = CreateMutexW(nullptr, FALSE, name.c_str());
}

RunningMark::~RunningMark() {
    if (handle_ != nullptr) CloseHandle(handle_);
}

}  // namespace sorbel::toolkit
