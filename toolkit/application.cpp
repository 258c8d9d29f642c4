#include "toolkit/application.h"

#include <QAccessible>
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "toolkit/accessibility.h"
#include "toolkit/fonts.h"
#include "toolkit/high_contrast.h"
#include "toolkit/program_icon.h"
#include "toolkit/program_style.h"
#include "toolkit/window_frame.h"

namespace sorbel::toolkit {

namespace {

// Qt's own texts (its colour chooser, a scroll bar's menu, standard buttons,
// what screen readers hear of its widgets) speak Japanese like the program,
// whatever the desktop's language. Only qtbase's catalogue: "qt_ja" would
// load every module's. Taken from where this Qt keeps its translations (a
// qt.conf beside the program may move that); without the file Qt stays in
// English, silently. The application owns the translator.
void InstallQtJapanese() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

}  // namespace

void InitialiseToolkit() {
    // Before anything Qt words: the screen-reader bridge, for one, reads its
    // role names once, when it starts.
    InstallQtJapanese();
    InstallJapaneseSubstitutions();
    QApplication::setStyle(MakeProgramStyle());
    QApplication::setWindowIcon(ProgramIcon());
    QAccessible::installFactory(&AccessibleFactory);
    RefuseStatesOfOtherWindows();
    FollowSystemContrast();
}

}  // namespace sorbel::toolkit
