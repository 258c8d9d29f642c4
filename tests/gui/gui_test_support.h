#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <memory>

#include "engine/key_table.h"
#include "engine/recorded_calculator.h"
#include "mainwindow/form1.h"
#include "tests/gui/wait_until.h"
#include "toolkit/application.h"
#include "toolkit/long_line_box.h"

// Runs a Qt Test class with everything Qt or fontconfig might write (caches,
// settings, the runtime folder) pointed into a scratch folder.
#define SORBEL_GUI_TEST_MAIN(TestClass)                                                 \
    int main(int argc, char* argv[]) {                                                  \
        QTemporaryDir scratch;                                                          \
        if (!scratch.isValid()) return 2;                                               \
        for (const char* name : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", \
                                 "XDG_RUNTIME_DIR", "HOME"})                            \
            qputenv(name, scratch.path().toUtf8());                                     \
        QApplication app(argc, argv);                                                   \
        sorbel::toolkit::InitialiseToolkit();                                           \
        TestClass test;                                                                 \
        return QTest::qExec(&test, argc, argv);                                         \
    }

namespace sorbel::test {

// A main window shown and active, so that it has the keyboard focus. A window
// manager gives a new window the keyboard as it maps it; one that has shown
// the window for a while without doing so is asked, as a click on the window
// would, so that a test of keys is not at the mercy of its focus rules.
inline std::unique_ptr<Form1> OpenForm1(Form1::Options options = {}) {
    auto form = std::make_unique<Form1>(std::move(options));
    form->show();
    QElapsedTimer shown;
    // Active as Qt has it, which gives the focus widget; on Windows the
    // widget's own isActiveWindow() asks the system, which may say so first.
    const QWindow* window = form->windowHandle();
    const bool active = QTest::qWaitFor(
        [&] {
            if (window->isActive()) return true;
            if (!shown.isValid() && window->isExposed()) shown.start();
            if (shown.isValid() && shown.hasExpired(2000)) {
                form->activateWindow();
                shown.start();
            }
            return false;
        },
        kWindowWaitMs);
    if (!active) return nullptr;
    return form;
}

template <class T = QWidget>
T* Control(const Form1& form, const char* objectName) {
    return form.findChild<T*>(QString::fromUtf8(objectName));
}

// What the window shows, display by display: value, key, counter, tape, M1, M2.
inline QStringList Displays(const Form1& form) {
    return {Control<QLabel>(form, "Label1")->text(),
            Control<QLabel>(form, "Label2")->text(),
            Control<QLabel>(form, "Label4")->text(),
            Control<toolkit::LongLineBox>(form, "Text1")->Text(),
            Control<QLineEdit>(form, "Text2_0")->text(),
            Control<QLineEdit>(form, "Text2_1")->text()};
}

// The engine alone, fed the keys the same characters type: what the window
// must show after they were typed into a fresh one.
inline QStringList EngineDisplays(const QString& typed) {
    RecordedCalculator started;
    for (const QChar c : typed) {
        if (const KeyRow* key = KeyTyped(c.unicode())) Press(*key, started.calculator);
    }
    const RecordingDisplay& display = started.display;
    const auto text = [](const std::string& utf8) { return QString::fromStdString(utf8); };
    return {text(display.Value()), text(display.KeyText()), text(display.Counter()),
            text(display.Tape()),  text(display.Memory(0)), text(display.Memory(1))};
}

}  // namespace sorbel::test
