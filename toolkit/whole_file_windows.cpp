#include "toolkit/whole_file.h"

#include <QDir>
#include <QSaveFile>
#include <algorithm>
#include <string>

#include <io.h>
#include <windows.h>

namespace sorbel::toolkit {
namespace {

class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (Valid()) CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return handle_; }

private:
    HANDLE handle_;
};

// Shared every way, so that the program never stands in another's way.
// FILE_FLAG_OPEN_REPARSE_POINT opens a link itself, not what it names.
HANDLE Open(const QString& path, DWORD access, DWORD flags) {
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    return CreateFileW(name.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, flags, nullptr);
}

std::optional<FILE_ATTRIBUTE_TAG_INFO> AttributesOf(HANDLE file) {
    FILE_ATTRIBUTE_TAG_INFO info{};
    if (!GetFileInformationByHandleEx(file, FileAttributeTagInfo, &info, sizeof info)) return std::nullopt;
    return info;
}

bool IsReparsePoint(const FILE_ATTRIBUTE_TAG_INFO& info) { return (info.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0; }

// A reparse point that names another file or folder: a symbolic link, a
// junction, a mount point. Others (a file a cloud service keeps on demand, a
// file the system compressed) are the file itself, its data passing a filter.
bool IsLink(const FILE_ATTRIBUTE_TAG_INFO& info) { return IsReparsePoint(info) && IsReparseTagNameSurrogate(info.ReparseTag); }

bool SameFile(HANDLE a, HANDLE b) {
    BY_HANDLE_FILE_INFORMATION first{};
    BY_HANDLE_FILE_INFORMATION second{};
    return GetFileInformationByHandle(a, &first) && GetFileInformationByHandle(b, &second) &&
           first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
           first.nFileIndexHigh == second.nFileIndexHigh && first.nFileIndexLow == second.nFileIndexLow;
}

std::optional<QByteArray> ReadUpTo(HANDLE file, qint64 maxBytes) {
    constexpr qint64 kChunk = 64 * 1024;
    QByteArray head;
    while (head.size() < maxBytes) {
        const qsizetype had = head.size();
        const qint64 wanted = std::min(maxBytes - had, kChunk);
        head.resize(had + static_cast<qsizetype>(wanted));
        DWORD got = 0;
        if (!ReadFile(file, head.data() + had, static_cast<DWORD>(wanted), &got, nullptr)) return std::nullopt;
        head.resize(had + static_cast<qsizetype>(got));
        if (got == 0) break;
    }
    return head;
}

}  // namespace

std::optional<QByteArray> ReadFileHead(const QString& path, qint64 maxBytes) {
    // The name itself, so that a link is seen rather than followed; a pipe or
    // a device is no disk file and is never read from.
    const Handle named(Open(path, GENERIC_READ, FILE_FLAG_OPEN_REPARSE_POINT));
    if (!named.Valid() || GetFileType(named.Get()) != FILE_TYPE_DISK) return std::nullopt;
    const std::optional<FILE_ATTRIBUTE_TAG_INFO> info = AttributesOf(named.Get());
    if (!info || (info->FileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || IsLink(*info)) return std::nullopt;
    if (!IsReparsePoint(*info)) return ReadUpTo(named.Get(), maxBytes);
    // Its data comes through the filter only when opened as a plain file;
    // read only if that is still the file just looked at.
    const Handle data(Open(path, GENERIC_READ, 0));
    if (!data.Valid() || GetFileType(data.Get()) != FILE_TYPE_DISK || !SameFile(named.Get(), data.Get())) {
        return std::nullopt;
    }
    return ReadUpTo(data.Get(), maxBytes);
}

bool ReplaceFileWhole(const QString& path, QByteArrayView bytes) {
    {
        // Asked of the name itself, folders included: a link is left alone,
        // and so is whatever it names.
        const Handle named(Open(path, 0, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS));
        if (named.Valid()) {
            const std::optional<FILE_ATTRIBUTE_TAG_INFO> info = AttributesOf(named.Get());
            if (!info || IsLink(*info)) return false;
        } else if (const DWORD error = GetLastError(); error != ERROR_FILE_NOT_FOUND) {
            return false;
        }
    }
    // Written beside the file and renamed over it (MoveFileEx, replacing the
    // old one in one step). A read-only file, or one another program holds
    // without sharing its deletion, makes the open or the rename fail, and
    // the file stays as it was. Unbuffered, so a failing write (a full disk)
    // is seen here rather than lost in a later flush.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    // The data must be on the disk before the rename makes it the file.
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush() || handle == INVALID_HANDLE_VALUE ||
        !FlushFileBuffers(handle)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace sorbel::toolkit
