#include "toolkit/application.h"

#include <QAccessible>
#include <QApplication>
#include <QStyleFactory>

#include "toolkit/accessibility.h"
#include "toolkit/fonts.h"
#include "toolkit/program_icon.h"

namespace sorbel::toolkit {

void InitialiseToolkit() {
    InstallJapaneseSubstitutions();
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(style);
    QApplication::setWindowIcon(ProgramIcon());
    QAccessible::installFactory(&AccessibleFactory);
}

}  // namespace sorbel::toolkit
