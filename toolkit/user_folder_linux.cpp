#include "toolkit/user_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <unistd.h>

namespace sorbel::toolkit {

namespace {

// Whether a file can be made in `folder`, as the system itself answers it:
// the folder's permissions and ACLs for this user, and a read-only mount.
// Making a file also takes search permission.
bool FolderTakesFiles(const QString& folder) {
    return !folder.isEmpty() && access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

}  // namespace

ProgramFolder RunningProgramFolder() {
    const QString program = QCoreApplication::applicationDirPath();
    return {program, IsInstalledProgramFolder(program, QStringLiteral(SORBEL_INSTALL_BINDIR)), FolderTakesFiles(program)};
}

// An unset variable reads as empty, which selects ~/.config.
QString UserConfigFolder() { return XdgConfigFolder(qEnvironmentVariable("XDG_CONFIG_HOME"), QDir::homePath()); }

}  // namespace sorbel::toolkit
