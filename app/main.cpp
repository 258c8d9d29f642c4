#include <QApplication>

#include "accessory/accessory_windows.h"
#include "app/startup_probe.h"
#include "colors/color_settings.h"
#include "mainwindow/form1.h"
#include "toolkit/application.h"
#include "toolkit/running_mark.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Ties the windows to the installed desktop entry (and names the Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.sorbeldentaku.sorbel"));
    sorbel::toolkit::InitialiseToolkit();
    // For the installer: it waits while this runs rather than replace it.
    const sorbel::toolkit::RunningMark running;

    // The colours of the main window, for the whole run: read at start-up,
    // written by the colour window.
    sorbel::ColorTable colorTable;
    sorbel::Form1::Options options;
    options.loadColorTable = [&colorTable](sorbel::Form1& form) { sorbel::LoadColorTable(form, colorTable); };
    sorbel::Form1 form1(std::move(options));
    sorbel::InstallColorSettings(form1, colorTable);
    sorbel::InstallAccessoryWindows(form1);
    // Ending the program closes every window with it; nothing is asked or saved.
    QObject::connect(&form1, &sorbel::Form1::EndProgram, &app, &QCoreApplication::quit);
    sorbel::InstallStartupProbe(form1);
    form1.show();
    return QApplication::exec();
}
