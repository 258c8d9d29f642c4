#include "colors/settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sorbel {

QString AppFolderFor(const ProgramFolder& program, const QString& xdgConfigHome, const QString& home) {
    const auto withSlash = [](QString path) {
        if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
        return path;
    };
    // An installed program's folder is shared by every user (and writable by
    // root): settings there would be nobody's own.
    if (program.writable && !program.installed && !program.path.isEmpty()) return withSlash(program.path);
    // XDG base directories ignore a relative $XDG_CONFIG_HOME.
    const QString config = !xdgConfigHome.isEmpty() && QDir::isAbsolutePath(xdgConfigHome)
                               ? xdgConfigHome
                               : withSlash(home) + QStringLiteral(".config");
    return withSlash(config) + QStringLiteral("sorbel/");
}

bool IsInstalledProgramFolder(const QString& programFolder, const QString& installBinDir) {
    if (programFolder.isEmpty() || installBinDir.isEmpty()) return false;
    const QString program = QFileInfo(programFolder).canonicalFilePath();
    return !program.isEmpty() && program == QFileInfo(installBinDir).canonicalFilePath();
}

std::optional<std::vector<std::int32_t>> ReadColorFileAt(const QString& path) {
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
    // At most what the reader looks at, plus one byte to tell whether that was all.
    const QByteArray head = file.read(static_cast<qint64>(colors::kMaxFileBytes) + 1);
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    const bool wholeFile = static_cast<std::size_t>(head.size()) <= colors::kMaxFileBytes;
    return colors::ReadColorFile(std::string_view(head.constData(), static_cast<std::size_t>(head.size())), wholeFile);
}

bool ReplaceFileWhole(const QString& path, std::string_view text) {
    if (QFileInfo(path).isSymLink()) return false;
    // Written beside the file and renamed over it. Unbuffered, so a failing
    // write (a full disk) is seen here rather than lost in a later flush.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    const auto size = static_cast<qint64>(text.size());
    // The data must be on the disk before the rename makes it the file;
    // some file systems report a full disk only when asked to sync.
    if (file.write(text.data(), size) != size || !file.flush() || ::fsync(file.handle()) != 0) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace sorbel
