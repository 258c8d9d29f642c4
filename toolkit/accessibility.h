#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

// What screen readers learn of the toolkit's own controls: the tape's text,
// selection and character positions, and the announcer's notifications.
namespace sorbel::toolkit {

// The interfaces of LongLineBox and Announcer; installed at start-up.
QAccessibleInterface* AccessibleFactory(const QString& className, QObject* object);

// Tells screen readers that `removed` went from, and `inserted` came to,
// `position` of a text control's text. Nothing when none is listening.
void TellScreenReaders(QObject* control, qsizetype position, const QString& removed, const QString& inserted);

}  // namespace sorbel::toolkit
