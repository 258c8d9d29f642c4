/*
 * Feeds the program's folder, the built-in SORBEL_INSTALL_BINDIR and the environment to the shared
 * helpers.
 */
#include "toolkit/user_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace sorbel::toolkit {

ProgramFolder RunningProgramFolder() {
    const QString program = QCoreApplication::applicationDirPath();
    return {program, IsInstalledProgramFolder(program, QStringLiteral(SORBEL_INSTALL_BINDIR)),
            QFileInfo(program).isWritable()};
}

// An unset variable reads as empty, which selects ~/.config.
QString UserConfigFolder() { return XdgConfigFolder(qEnvironmentVariable("XDG_CONFIG_HOME"), QDir::homePath()); }

}  // namespace sorbel::toolkit
