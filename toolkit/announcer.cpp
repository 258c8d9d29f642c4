/*
 * Stores the text before presenting it, so that a screen reader asking for the name finds the new
 * one.
 */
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
    Present();
}

}  // namespace sorbel::toolkit
