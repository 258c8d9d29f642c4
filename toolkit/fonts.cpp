#include "toolkit/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>
#include <initializer_list>

#include "toolkit/font_stand_ins.h"
#include "toolkit/text.h"

namespace sorbel::toolkit {

void InstallJapaneseSubstitutions() {
    // Only the installed stand-ins are kept, in their order, so that MakeFont
    // names the first itself: asked for a family it does not have, Qt looks
    // for one itself first (on Linux fontconfig sorts every font on the
    // machine, once per face and style) before it tries a substitute. Reading
    // the families costs nothing extra: the first text drawn reads them anyway.
    const QStringList installed = QFontDatabase::families();
    for (const std::string_view face : {kProportionalGothic, kFixedGothic}) {
        const QString designed = ToQString(face);
        for (const QString& family : FontStandIns(face)) {
            if (!installed.contains(family, Qt::CaseInsensitive)) continue;
            // The designed face itself, by its own name: nothing stands in.
            if (family == designed) break;
            QFont::insertSubstitution(designed, family);
        }
    }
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
