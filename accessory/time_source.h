#pragma once

#include <QDateTime>
#include <functional>

namespace sorbel {

// Where the accessory windows read today's date and the time of day, so that
// tests can set any moment.
using TimeSource = std::function<QDateTime()>;

// Local time from the system clock.
inline TimeSource SystemClock() {
    return [] { return QDateTime::currentDateTime(); };
}

}  // namespace sorbel
