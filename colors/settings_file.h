#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "colors/color_file.h"
#include "toolkit/user_folder.h"

// "color.ini" on disk: which folder holds it, and reading it so that neither
// a link, a pipe nor a huge file can do harm (toolkit/whole_file.h).
namespace sorbel {

// The folder of "color.ini", with a trailing "/": the program's own folder
// when it can be written and the program is not an installed one, else
// "sorbel/" in the user's configuration folder `userConfigFolder` (which
// ends in "/").
QString AppFolderFor(const toolkit::ProgramFolder& program, const QString& userConfigFolder);

// The slots at the start of the colour file at `path`, read as ReadColorFile
// does and from a bounded number of bytes. Nothing when there is no regular
// file of that name to read: a link is not followed, a pipe not waited on.
std::optional<std::vector<std::int32_t>> ReadColorFileAt(const QString& path);

}  // namespace sorbel
