#include "toolkit/announcer.h"

namespace sorbel::toolkit {

void Announcer::Present() {
    // Over AT-SPI, appearing is what a screen reader speaks, so the same text
    // twice in a row is spoken twice. It stays up until the next text: gone
    // at once, it could be gone before the reader asks for its name.
    hide();
    show();
}

}  // namespace sorbel::toolkit
