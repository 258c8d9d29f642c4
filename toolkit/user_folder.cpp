/*
 * Compares and builds folder paths for the code of each system; only the comparison looks at the
 * disk.
 */
#include "toolkit/user_folder.h"

#include <QDir>
#include <QFileInfo>

namespace sorbel::toolkit {
namespace {

QString WithSlash(QString path) {
    if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    return path;
}

}  // namespace

bool IsInstalledProgramFolder(const QString& programFolder, const QString& installFolder) {
    if (programFolder.isEmpty() || installFolder.isEmpty()) return false;
    // The canonical path has its links resolved and is empty for a missing folder; without the
    // emptiness test below, two missing folders would count as the same.
    const QString program = QFileInfo(programFolder).canonicalFilePath();
    return !program.isEmpty() && program == QFileInfo(installFolder).canonicalFilePath();
}

QString XdgConfigFolder(const QString& xdgConfigHome, const QString& home) {
    const QString config = !xdgConfigHome.isEmpty() && QDir::isAbsolutePath(xdgConfigHome)
                               ? xdgConfigHome
                               : WithSlash(home) + QStringLiteral(".config");
    return WithSlash(config);
}

}  // namespace sorbel::toolkit
