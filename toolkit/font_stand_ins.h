#pragma once

#include <QStringList>
#include <string_view>

// The faces that stand in for the designs' Japanese Gothic faces where a
// system lacks them: which faces each system ships differs
// (font_stand_ins_linux.cpp, font_stand_ins_windows.cpp); the rule that picks
// one is InstallJapaneseSubstitutions (fonts.h).
namespace sorbel::toolkit {

// The faces for `designedFace` (kProportionalGothic or kFixedGothic), best
// first. Where the system may have the designed face itself, the list starts
// with it: installed, it is used by its own name and nothing stands in.
QStringList FontStandIns(std::string_view designedFace);

}  // namespace sorbel::toolkit
