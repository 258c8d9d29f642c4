#include "mainwindow/title_caption.h"

namespace sorbel {

QString ClockCaption(const QString& versionText, const QTime& time) {
    // Formatted by hand: 24-hour, zero-padded, ASCII digits whatever the locale.
    const QString clock = QString::asprintf("%02d:%02d:%02d", time.hour(), time.minute(), time.second());
    return QStringLiteral("Sorbel 電卓    ") + versionText + QStringLiteral("  現在時間 ") + clock;
}

}  // namespace sorbel
