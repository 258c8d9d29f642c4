#include "toolkit/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>
#include <initializer_list>

#include "toolkit/text.h"

namespace sorbel::toolkit {

void InstallJapaneseSubstitutions() {
    // IPA faces come with fonts-ipafont-gothic (installed by the set-up); Noto
    // CJK serves where a machine has that instead. Only the installed ones are
    // kept, in this order, so that MakeFont names the first itself: asked for
    // a family it does not have, Qt has fontconfig sort every font on the
    // machine, once per face and style, before it tries a substitute. Reading
    // the families costs nothing extra: the first text drawn reads them anyway.
    const QStringList installed = QFontDatabase::families();
    const auto substitute = [&installed](std::string_view face, std::initializer_list<QString> standIns) {
        for (const QString& family : standIns) {
            if (installed.contains(family, Qt::CaseInsensitive)) QFont::insertSubstitution(ToQString(face), family);
        }
    };
    substitute(kProportionalGothic, {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")});
    substitute(kFixedGothic, {QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP")});
}

QFont MakeFont(const FontSpec& design, const Scale& scale) {
    QFont font = QApplication::font();
    switch (design.face) {
    case Face::Standard:
        break;
    case Face::ProportionalGothic:
        font.setFamily(QFont::substitute(ToQString(kProportionalGothic)));
        break;
    case Face::FixedGothic:
        font.setFamily(QFont::substitute(ToQString(kFixedGothic)));
        font.setFixedPitch(true);
        break;
    }
    if (design.points > 0) font.setPixelSize(scale.FontPixels(design.points));
    font.setBold((design.style & kBold) != 0);
    font.setItalic((design.style & kItalic) != 0);
    return font;
}

}  // namespace sorbel::toolkit
