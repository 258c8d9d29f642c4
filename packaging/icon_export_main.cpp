// Writes the program icon into an icon theme folder, at build time, from the
// same picture the program draws its window icon from:
//   sorbel-icon-export <theme folder> <icon name> <size>...
// gives <folder>/<n>x<n>/apps/<name>.png for every size and
// <folder>/scalable/apps/<name>.svg.
#include <QDir>
#include <QFile>
#include <QList>
#include <cstdio>

#include "packaging/icon_export.h"
#include "toolkit/program_icon.h"

namespace {

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush();
}

bool Fail(const QString& what) {
    std::fprintf(stderr, "sorbel-icon-export: cannot write %s\n", qPrintable(what));
    return false;
}

bool Export(const QString& theme, const QString& name, const QList<int>& sizes) {
    const QImage picture = sorbel::toolkit::ProgramIconImage().convertToFormat(QImage::Format_ARGB32);
    for (const int size : sizes) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(theme).arg(size);
        const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
        if (!QDir().mkpath(folder) || !sorbel::packaging::IconAtSize(picture, size).save(path, "PNG"))
            return Fail(path);
    }
    const QString folder = theme + QStringLiteral("/scalable/apps");
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".svg");
    if (!QDir().mkpath(folder) || !WriteFile(path, sorbel::packaging::IconSvg(picture).toUtf8())) return Fail(path);
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: sorbel-icon-export <theme folder> <icon name> <size>...\n");
        return 2;
    }
    const int smallest = sorbel::toolkit::ProgramIconImage().width() / 2;
    QList<int> sizes;
    for (int i = 3; i < argc; ++i) {
        bool number = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&number);
        if (!number || size < smallest || size > 1024) {
            std::fprintf(stderr, "sorbel-icon-export: size %s is not from %d to 1024\n", argv[i], smallest);
            return 2;
        }
        sizes.append(size);
    }
    return Export(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), sizes) ? 0 : 1;
}
