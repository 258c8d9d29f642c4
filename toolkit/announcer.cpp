#include "toolkit/announcer.h"

namespace sorbel::toolkit {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::Announce(const QString& text) {
    text_ = text;
    // Appearing is what a screen reader speaks, so the same text twice in a
    // row is spoken twice. It stays up until the next text: gone at once, it
    // could be gone before the reader asks for its name.
    hide();
    show();
}

}  // namespace sorbel::toolkit
