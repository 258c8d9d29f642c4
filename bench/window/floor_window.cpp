// The smallest Qt Widgets window that shows a line of text: the floor that the
// calculator's start-up time and memory are compared with.
#include <QApplication>
#include <QLabel>

#include "app/startup_probe.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Sorbel"));
    window.resize(420, 312);
    sorbel::InstallStartupProbe(window);
    window.show();
    return QApplication::exec();
}
