#include "toolkit/fonts.h"

#include <QApplication>
#include <QStringList>

#include "toolkit/text.h"

namespace sorbel::toolkit {

void InstallJapaneseSubstitutions() {
    // IPA faces come with fonts-ipafont-gothic (installed by the set-up); Noto
    // CJK serves where a machine has that instead.
    QFont::insertSubstitutions(ToQString(kProportionalGothic),
                               {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")});
    QFont::insertSubstitutions(ToQString(kFixedGothic),
                               {QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP")});
}

QFont MakeFont(const FontSpec& design, const Scale& scale) {
    QFont font = QApplication::font();
    switch (design.face) {
    case Face::Standard:
        break;
    case Face::ProportionalGothic:
        font.setFamily(ToQString(kProportionalGothic));
        break;
    case Face::FixedGothic:
        font.setFamily(ToQString(kFixedGothic));
        font.setFixedPitch(true);
        break;
    }
    if (design.points > 0) font.setPixelSize(scale.FontPixels(design.points));
    font.setBold((design.style & kBold) != 0);
    font.setItalic((design.style & kItalic) != 0);
    return font;
}

}  // namespace sorbel::toolkit
