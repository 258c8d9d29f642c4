#include "toolkit/font_stand_ins.h"

#include "toolkit/fonts.h"
#include "toolkit/text.h"

namespace sorbel::toolkit {

// Japanese Windows carries both designed faces, and Qt lists them under their
// Japanese names there; a Windows of another language with the Japanese fonts
// added lists them under their English names only. Without those fonts,
// Windows 10 and 11 still carry Yu Gothic UI, Windows' own Japanese interface
// face; Meiryo UI, its predecessor, comes next. For the fixed-pitch face
// BIZ UDGothic has letters and digits of one width as MS Gothic has. Last the
// IPA faces, as on Linux, for a Windows without any of those: Wine, where
// the Windows build is tested (tools/windows/wine-prefix.sh gives it them).
QStringList FontStandIns(std::string_view designedFace) {
    if (designedFace == kProportionalGothic) {
        return {ToQString(kProportionalGothic), QStringLiteral("MS PGothic"), QStringLiteral("Yu Gothic UI"),
                QStringLiteral("Meiryo UI"), QStringLiteral("IPAPGothic")};
    }
    if (designedFace == kFixedGothic) {
        return {ToQString(kFixedGothic), QStringLiteral("MS Gothic"), QStringLiteral("BIZ UDGothic"),
                QStringLiteral("Yu Gothic UI"), QStringLiteral("IPAGothic")};
    }
    return {};
}

}  // namespace sorbel::toolkit
