#include "colors/settings_file.h"

#include <QByteArray>
#include <string_view>

#include "toolkit/whole_file.h"

namespace sorbel {

QString AppFolderFor(const toolkit::ProgramFolder& program, const QString& userConfigFolder) {
    // An installed program's folder is shared by every user (and writable by
    // root, or by its one user after a per-user install): settings there
    // would be nobody's own, or lost with the next update.
    if (program.writable && !program.installed && !program.path.isEmpty()) {
        return program.path.endsWith(QLatin1Char('/')) ? program.path : program.path + QLatin1Char('/');
    }
    return userConfigFolder + QStringLiteral("sorbel/");
}

std::optional<std::vector<std::int32_t>> ReadColorFileAt(const QString& path) {
    // At most what the reader looks at, plus one byte to tell whether that was all.
    const std::optional<QByteArray> head =
        toolkit::ReadFileHead(path, static_cast<qint64>(colors::kMaxFileBytes) + 1);
    if (!head) return std::nullopt;
    const bool wholeFile = static_cast<std::size_t>(head->size()) <= colors::kMaxFileBytes;
    return colors::ReadColorFile(std::string_view(head->constData(), static_cast<std::size_t>(head->size())), wholeFile);
}

}  // namespace sorbel
