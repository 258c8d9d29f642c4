#include "toolkit/font_stand_ins.h"

#include "toolkit/fonts.h"

namespace sorbel::toolkit {

// IPA faces come with fonts-ipafont-gothic (installed by the set-up); Noto CJK
// serves where a machine has that instead. Neither designed face ships with Linux.
QStringList FontStandIns(std::string_view designedFace) {
    if (designedFace == kProportionalGothic) return {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")};
    if (designedFace == kFixedGothic) return {QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP")};
    return {};
}

}  // namespace sorbel::toolkit
