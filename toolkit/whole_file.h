#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

// Reading and replacing a small file of settings so that neither a link, a
// pipe or device, nor a full disk can do harm. What each system offers for
// that differs (whole_file_linux.cpp, whole_file_windows.cpp); every promise
// below holds on both.
namespace sorbel::toolkit {

// At most `maxBytes` bytes from the start of the file at `path`. Nothing when
// there is no regular file of that name to read: a link at the name (a
// symbolic link; on Windows also a junction or any other reparse point that
// names another file) is not followed, and a pipe or device is not opened,
// so nothing is ever waited on.
std::optional<QByteArray> ReadFileHead(const QString& path, qint64 maxBytes);

// Puts `bytes` in place of the file at `path` completely, or leaves the file
// as it was: every write is checked and the data reaches the disk before the
// new file replaces the old one. A link at `path` is never written through,
// and a file that cannot be written (read-only, or held open by another
// program that shares no writing) is left as it was: then the result is false.
bool ReplaceFileWhole(const QString& path, QByteArrayView bytes);

}  // namespace sorbel::toolkit
