#pragma once

#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "accessory/accessory_windows.h"
#include "colors/color_settings.h"
#include "tests/gui/gui_test_support.h"

namespace sorbel::test {

// The main window with every window its menu commands open, as the program
// start installs them; the colour window saves into a scratch folder and its
// colour chooser, unless one is given, answers "cancelled" at once.
struct Program {
    QTemporaryDir folder;
    ColorTable colorTable;
    std::unique_ptr<Form1> form1 = OpenForm1();

    explicit Program(ColorChooser chooser = [](QWidget*, const QColor&) { return std::optional<QColor>(); }) {
        if (!form1) return;
        InstallAccessoryWindows(*form1);
        ColorSettingsOptions options;
        options.folder = folder.path() + QLatin1Char('/');
        options.chooser = std::move(chooser);
        InstallColorSettings(*form1, colorTable, options);
    }
};

// Runs `during` on the first modal window to be shown and active while it
// is watching, and closes that window afterwards if `during` left it open,
// so that a failure never leaves the test waiting inside it.
class ModalWatch : public QObject {
public:
    explicit ModalWatch(std::function<void(QWidget*)> during) : during_(std::move(during)) {
        connect(&timer_, &QTimer::timeout, this, [this] { Look(); });
        timer_.start(10);
    }
    // The object name of the window `during` ran on; empty until then.
    QString Seen() const { return seen_; }
    // Handles events until `during` has run and no modal window is left.
    bool Done() const {
        return QTest::qWaitFor([this] { return !seen_.isEmpty() && QApplication::activeModalWidget() == nullptr; },
                               kWindowWaitMs);
    }

private:
    void Look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || QApplication::activeWindow() != modal) return;
        timer_.stop();
        seen_ = modal->objectName();
        const QPointer<QWidget> guard = modal;
        during_(modal);
        if (guard != nullptr && guard->isVisible()) guard->close();
    }

    QTimer timer_;
    std::function<void(QWidget*)> during_;
    QString seen_;
};

}  // namespace sorbel::test
