/*
 * Sets up what the whole application shares in Qt: font substitutions, style, window icon and
 * accessibility factories.
 */
#include "application.h"

#include <QAccessible>
#include <QApplication>
#include <QStyleFactory>

#include "announcer.h"
#include "fonts.h"
#include "long_line_box.h"
#include "program_icon.h"

namespace sorbel::toolkit {

void InitialiseToolkit() {
    InstallJapaneseSubstitutions();
    // create returns null for an unavailable style; the current one then stays.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(style);
    QApplication::setWindowIcon(ProgramIcon());
    QAccessible::installFactory(&LongLineBoxAccessibleFactory);
    QAccessible::installFactory(&AnnouncerAccessibleFactory);
}

}  // namespace sorbel::toolkit
