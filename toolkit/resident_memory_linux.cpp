/*
 * Scans the kernel's status text for this process until the resident set line turns up.
 */
#include "toolkit/resident_memory.h"

#include <QByteArray>
#include <QFile>

namespace sorbel::toolkit {

long ResidentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        // From "VmRSS:   5120 kB" the cut and trim leave "5120 kB", and the first word gives 5120.
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

}  // namespace sorbel::toolkit
