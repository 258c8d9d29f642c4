/*
 * Maps the design's fonts to Qt fonts: substitutions name the families to fall back on, and
 * MakeFont builds a QFont from a FontSpec.
 */
#include "fonts.h"

#include <QApplication>
#include <QStringList>

namespace sorbel::toolkit {
namespace {
// The size is passed because a string_view need not end in a null character.
QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

void InstallJapaneseSubstitutions() {
    // IPA faces come with fonts-ipafont-gothic (installed by the set-up); Noto
    // CJK serves where a machine has that instead.
    QFont::insertSubstitutions(ToQString(kProportionalGothic),
                               {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")});
    QFont::insertSubstitutions(ToQString(kFixedGothic),
                               {QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP")});
}

QFont MakeFont(const FontSpec& spec, const Scale& scale) {
    QFont font = QApplication::font();
    switch (spec.face) {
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
    // Sized in pixels through the window's scale; with zero points the application font's size
    // stays.
    if (spec.points > 0) font.setPixelSize(scale.FontPixels(spec.points));
    // Set both ways, so a bold application font does not leak into a regular spec.
    font.setBold((spec.style & kBold) != 0);
    font.setItalic((spec.style & kItalic) != 0);
    return font;
}

}  // namespace sorbel::toolkit
