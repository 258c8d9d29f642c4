#pragma once

#include <QString>
#include <optional>
#include <string_view>
#include <vector>

#include "colors/color_file.h"

// "color.ini" on disk: which folder holds it, and reading and replacing it
// so that neither a symbolic link, a pipe nor a full disk can do harm.
namespace sorbel {

// Where the program runs from, as far as the choice of folder cares.
struct ProgramFolder {
    QString path;
    bool installed = false;  // the bin folder of the prefix the program was built for
    bool writable = false;
};

// The folder of "color.ini", with a trailing "/": the program's own folder
// when it can be written and the program is not an installed one, else
// "sorbel/" in the user's configuration folder ($XDG_CONFIG_HOME, or ~/.config).
QString AppFolderFor(const ProgramFolder& program, const QString& xdgConfigHome, const QString& home);

// Whether `programFolder` is `installBinDir`, also when reached by another path
// (on a merged /usr, /bin is /usr/bin).
bool IsInstalledProgramFolder(const QString& programFolder, const QString& installBinDir);

// The slots at the start of the colour file at `path`, read as ReadColorFile
// does and from a bounded number of bytes. Nothing when there is no regular
// file of that name to read: a symbolic link is not followed, a pipe not waited on.
std::optional<std::vector<std::int32_t>> ReadColorFileAt(const QString& path);

// Puts `text` in place of the file at `path` completely, or leaves the file
// as it was: every write is checked and the data reaches the disk before the
// new file replaces the old one. A symbolic link at `path` is never written
// through: then nothing is written and the result is false.
bool ReplaceFileWhole(const QString& path, std::string_view text);

}  // namespace sorbel
