#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "mainwindow/form1.h"
#include "toolkit/application.h"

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

// A main window shown and active, so that it has the keyboard focus.
inline std::unique_ptr<Form1> OpenForm1(Form1::Options options = {}) {
    auto form = std::make_unique<Form1>(std::move(options));
    form->show();
    if (!QTest::qWaitForWindowActive(form.get())) return nullptr;
    return form;
}

template <class T = QWidget>
T* Control(const Form1& form, const char* objectName) {
    return form.findChild<T*>(QString::fromUtf8(objectName));
}

}  // namespace sorbel::test
