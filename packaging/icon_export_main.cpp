// Writes the program icon, at build time, from the same picture the program
// draws its window icon from:
//   sorbel-icon-export <theme folder> <icon name> <size>...
// gives <folder>/<n>x<n>/apps/<name>.png for every size and
// <folder>/scalable/apps/<name>.svg (an icon theme's files);
//   sorbel-icon-export --ico <file> <size>...
// gives one Windows icon file of those sizes.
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

bool ExportIco(const QString& path, const QList<int>& sizes) {
    const QImage picture = sorbel::toolkit::ProgramIconImage().convertToFormat(QImage::Format_ARGB32);
    return WriteFile(path, sorbel::packaging::IconIco(picture, sizes)) || Fail(path);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: sorbel-icon-export <theme folder> <icon name> <size>...\n"
                             "       sorbel-icon-export --ico <file> <size>...\n");
        return 2;
    }
    const bool ico = QString::fromLocal8Bit(argv[1]) == QStringLiteral("--ico");
    const int smallest = sorbel::toolkit::ProgramIconImage().width() / 2;
    // An icon file states sizes up to 256 only.
    const int largest = ico ? 256 : 1024;
    QList<int> sizes;
    for (int i = 3; i < argc; ++i) {
        bool number = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&number);
        if (!number || size < smallest || size > largest) {
            std::fprintf(stderr, "sorbel-icon-export: size %s is not from %d to %d\n", argv[i], smallest, largest);
            return 2;
        }
        sizes.append(size);
    }
    const QString target = QString::fromLocal8Bit(argv[2]);
    const bool written = ico ? ExportIco(target, sizes) : Export(QString::fromLocal8Bit(argv[1]), target, sizes);
    return written ? 0 : 1;
}
