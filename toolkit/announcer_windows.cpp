#include "toolkit/announcer.h"

#include <QAccessible>

namespace sorbel::toolkit {

void Announcer::Present() {
    // It appears as on Linux, so that it behaves the same to the program and
    // its tests; but UI Automation readers (Narrator, NVDA, JAWS) pay no heed
    // to an element appearing. They speak a notification event, which Qt
    // raises for an announcement, each time it is raised.
    hide();
    show();
    QAccessibleAnnouncementEvent event(this, text_);
    QAccessible::updateAccessibility(&event);
}

}  // namespace sorbel::toolkit
