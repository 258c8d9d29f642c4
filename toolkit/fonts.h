#pragma once

#include <QFont>
#include <string_view>

#include "toolkit/units.h"

namespace sorbel::toolkit {

// The two Japanese Gothic faces the designs ask for. Japanese Windows has
// both; elsewhere InstallJapaneseSubstitutions maps them to faces the system
// does ship (font_stand_ins.h), and MakeFont names the first of those this
// machine has (the designed face where it has none, leaving the choice to Qt).
inline constexpr std::string_view kProportionalGothic = "ＭＳ Ｐゴシック";
inline constexpr std::string_view kFixedGothic = "ＭＳ ゴシック";

enum class Face { Standard, ProportionalGothic, FixedGothic };
enum FontStyle : unsigned { kRegular = 0, kBold = 1, kItalic = 2 };

struct FontSpec {
    Face face = Face::Standard;
    double points = 0;  // 0: the toolkit's standard size
    unsigned style = kRegular;
};

// Once, after the QApplication exists and before the first MakeFont.
void InstallJapaneseSubstitutions();

QFont MakeFont(const FontSpec& design, const Scale& scale);

}  // namespace sorbel::toolkit
