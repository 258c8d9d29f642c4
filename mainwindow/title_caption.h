#pragma once

#include <QString>
#include <QTime>

namespace sorbel {

// The main window's caption at `time`, as the title clock writes it every
// second: «Sorbel 電卓    Version 0.9  現在時間 16:19:26».
QString ClockCaption(const QString& versionText, const QTime& time);

}  // namespace sorbel
