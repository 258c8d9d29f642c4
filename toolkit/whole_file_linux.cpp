#include "toolkit/whole_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sorbel::toolkit {

std::optional<QByteArray> ReadFileHead(const QString& path, qint64 maxBytes) {
    // Opened without following a link at the name and without blocking on a
    // pipe; then only a regular file is read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat status {};
    QFile file;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    QByteArray head = file.read(maxBytes);
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return head;
}

bool ReplaceFileWhole(const QString& path, QByteArrayView bytes) {
    if (QFileInfo(path).isSymLink()) return false;
    // Written beside the file and renamed over it. Unbuffered, so a failing
    // write (a full disk) is seen here rather than lost in a later flush.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    // The data must be on the disk before the rename makes it the file;
    // some file systems report a full disk only when asked to sync.
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush() || ::fsync(file.handle()) != 0) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace sorbel::toolkit
