#include "toolkit/high_contrast.h"

namespace sorbel::toolkit {

// Qt 6.8 cannot tell a desktop's high-contrast setting on Linux; the windows
// follow the desktop's colour scheme there instead (toolkit/readable_colors.h).
std::optional<ContrastTheme> SystemContrastTheme() { return std::nullopt; }

void FollowSystemContrast() {}

}  // namespace sorbel::toolkit
