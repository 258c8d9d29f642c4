#pragma once

#include <QIcon>
#include <QImage>

namespace sorbel::toolkit {

// The program's picture: a cat's face in black lines on cyan, 32 x 32 pixels
// in 16 colours. Drawn here rather than shipped, so it needs no resource file.
QImage ProgramIconImage();
QIcon ProgramIcon();

}  // namespace sorbel::toolkit
