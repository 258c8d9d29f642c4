// The menus as a keyboard user meets them: however a menu is left, and once
// a command's window is closed, typed keys reach "＝" again at once; a letter
// typed while no menu is open is never a menu's access key; a modal window
// the window manager minimises comes straight back.
#include <QAbstractButton>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <array>
#include <utility>

#include "tests/gui/program_test_support.h"

using sorbel::Form1;
using sorbel::test::Control;
using sorbel::test::Displays;
using sorbel::test::EngineDisplays;
using sorbel::test::ModalWatch;
using sorbel::test::Program;

namespace {

// Where the keyboard's keys go now: the open menu, else the focused control.
QWidget* Keyboard() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    if (QWidget* focus = QApplication::focusWidget()) return focus;
    return QApplication::activeWindow();
}

QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

QWidget* Equals(const Form1& form) { return Control(form, "Command2"); }

const std::array<std::pair<const char*, Qt::Key>, 7> kNamedKeys{{{"Esc", Qt::Key_Escape},
                                                                 {"Enter", Qt::Key_Return},
                                                                 {"Left", Qt::Key_Left},
                                                                 {"Right", Qt::Key_Right},
                                                                 {"Up", Qt::Key_Up},
                                                                 {"Down", Qt::Key_Down},
                                                                 {"Tab", Qt::Key_Tab}}};

// A left click as the window system delivers it: to the window, which hands
// it to an open menu first, as a real click outside a menu goes.
void ClickAt(QWidget* widget, QPoint point) {
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, point));
}

// One step as a user takes it:
//   "Alt+O"          Alt with a letter        "Alt"   Alt pressed and released alone
//   "Esc", "Enter", "Left", "Right", "Up", "Down", "Tab"   "KP_Enter"  the keypad's Enter
//   "title:Option"   a click on a title on the menu bar
//   "item:Version"   a click on an item of the open menu
//   "click:Label4"   a click on a control of the main window
//   "bar"            a click on the menu bar beyond its last title
//   "type:12+"       those characters typed
void Take(Form1& form, const QString& step) {
    QMenuBar* bar = form.menuBar();
    const QString arg = step.section(QLatin1Char(':'), 1);
    if (step.startsWith(QLatin1String("Alt+"))) {
        const char letter = step.at(4).toLatin1();
        QTest::keyClick(Keyboard(), static_cast<Qt::Key>(Qt::Key_A + (letter - 'A')), Qt::AltModifier);
    } else if (step == QLatin1String("Alt")) {
        QTest::keyPress(Keyboard(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(Keyboard(), Qt::Key_Alt, Qt::AltModifier);
    } else if (step.startsWith(QLatin1String("title:"))) {
        QAction* title = form.MenuCommand(arg.toStdString());
        QVERIFY2(title != nullptr, qPrintable(step));
        ClickAt(bar, bar->actionGeometry(title).center());
    } else if (step.startsWith(QLatin1String("item:"))) {
        QMenu* menu = OpenMenu();
        QVERIFY2(menu != nullptr, qPrintable(step + QLatin1String(": no menu is open")));
        ClickAt(menu, menu->actionGeometry(form.MenuCommand(arg.toStdString())).center());
    } else if (step.startsWith(QLatin1String("click:"))) {
        QWidget* control = Control(form, qPrintable(arg));
        ClickAt(control, control->rect().center());
    } else if (step == QLatin1String("bar")) {
        ClickAt(bar, QPoint(bar->width() - 4, bar->height() / 2));
    } else if (step.startsWith(QLatin1String("type:"))) {
        for (const QChar c : arg) QTest::keyClick(Keyboard(), c.toLatin1());
    } else {
        if (step == QLatin1String("KP_Enter")) return QTest::keyClick(Keyboard(), Qt::Key_Enter, Qt::KeypadModifier);
        for (const auto& [name, key] : kNamedKeys) {
            if (step == QLatin1String(name)) return QTest::keyClick(Keyboard(), key);
        }
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
}

// Between two steps the event loop runs, as it does between a user's inputs.
void TakeAll(Form1& form, const QStringList& steps) {
    for (const QString& step : steps) {
        Take(form, step);
        if (QTest::currentTestFailed()) return;
        QCoreApplication::processEvents();
    }
}

void ClickOk(QWidget* window) {
    auto* ok = window->findChild<QAbstractButton*>(QStringLiteral("Command1"));
    QVERIFY(ok != nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
}

// What a window manager does when a window closes: it activates the one
// below, here the main window; the offscreen platform leaves that to us.
void ActivateAgain(Form1& form) {
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form, kWindowWaitMs));
    QCoreApplication::processEvents();
}

// After whatever was done, the keyboard is on "＝" with no menu open, and
// «12+3=» calculates as in a window that has just been opened.
void TypingCalculates(Form1& form) {
    QVERIFY(QApplication::activePopupWidget() == nullptr);
    QCOMPARE(QApplication::focusWidget(), Equals(form));
    Take(form, QStringLiteral("type:12+3="));
    QCOMPARE(Control<QLabel>(form, "Label1")->text(), QStringLiteral("Answer =  15"));
    QCOMPARE(Displays(form), EngineDisplays(QStringLiteral("12+3=")));
}

}  // namespace

class Form1MenuKeysTest : public QObject {
    Q_OBJECT
private slots:
    void leavingAMenuGivesTheKeysBack_data();
    void leavingAMenuGivesTheKeysBack();
    void lettersAfterAMenuAreNoAccessKeys_data();
    void lettersAfterAMenuAreNoAccessKeys();
    void keysStillChooseFromTheMenus_data();
    void keysStillChooseFromTheMenus();
    void afterACommandsWindowTheKeysAreBack_data();
    void afterACommandsWindowTheKeysAreBack();
    void aMinimisedModalWindowComesBack_data();
    void aMinimisedModalWindowComesBack();
};

void Form1MenuKeysTest::leavingAMenuGivesTheKeysBack_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("leave");
    const std::array<std::pair<const char*, const char*>, 4> menus{
        {{"mnuFile", "Alt+F"}, {"Edit", "Alt+E"}, {"Option", "Alt+O"}, {"Help", "Alt+H"}}};
    for (const auto& [menu, altKey] : menus) {
        const QString title = QStringLiteral("title:") + QLatin1String(menu);
        for (const QString& open : {QString::fromLatin1(altKey), title}) {
            // Esc, Alt again, a click on the title again, and clicks outside
            // the menu: on the window, on the bar beyond its titles, and on
            // the calendar's title (which runs nothing while a menu is open).
            for (const QString& leave : {QStringLiteral("Esc"), QStringLiteral("Alt"), title,
                                         QStringLiteral("click:Label4"), QStringLiteral("bar"),
                                         QStringLiteral("title:Calendar")}) {
                QTest::addRow("%s, %s, %s", menu, qPrintable(open), qPrintable(leave)) << menu << open << leave;
            }
        }
    }
}

void Form1MenuKeysTest::leavingAMenuGivesTheKeysBack() {
    QFETCH(QString, menu);
    QFETCH(QString, open);
    QFETCH(QString, leave);
    // On Windows the click Qt Test makes on the open menu's own title reaches
    // the bar after the menu closed, and opens it again; a real click closes
    // it, as tools/windows/wine-user.sh shows with clicks through the X server.
    if (leave == QLatin1String("title:") + menu && QGuiApplication::platformName() == QLatin1String("windows")) {
        QSKIP("a synthetic click on the open menu's title: see tools/windows/wine-user.sh");
    }
    auto form = sorbel::test::OpenForm1();
    QVERIFY(form);
    TakeAll(*form, {open});
    QVERIFY(OpenMenu() != nullptr);
    QCOMPARE(OpenMenu()->objectName(), menu);
    TakeAll(*form, {leave});
    // Left by a key, the bar shows no highlight either; after a click the
    // mouse may still be over a title.
    if (leave == QLatin1String("Esc") || leave == QLatin1String("Alt")) {
        QCOMPARE(form->menuBar()->activeAction(), nullptr);
    }
    TypingCalculates(*form);
}

void Form1MenuKeysTest::lettersAfterAMenuAreNoAccessKeys_data() {
    QTest::addColumn<bool>("hexadecimal");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("alone");  // the same keys without the menus; \x1b is Esc, \r Enter
    QTest::addColumn<QString>("value");
    const QString fe = QStringLiteral("FE hex");
    // Decimal mode refuses the hexadecimal digits, and the program goes on.
    QTest::newRow("decimal: 12+, Option, Esc, f e")
        << false << QStringList{"type:12+", "Alt+O", "Esc", "type:fe"} << "12+fe" << "Error";
    QTest::newRow("Option, Esc, f e") << true << QStringList{"Alt+O", "Esc", "type:fe"} << "fe" << fe;
    QTest::newRow("File, Esc, f e") << true << QStringList{"Alt+F", "Esc", "type:fe"} << "fe" << fe;
    QTest::newRow("File by its title, Esc, f e")
        << true << QStringList{"title:mnuFile", "Esc", "type:fe"} << "fe" << fe;
    QTest::newRow("Option by its title, Esc, f e")
        << true << QStringList{"title:Option", "Esc", "type:fe"} << "fe" << fe;
    QTest::newRow("Alt alone, f e") << true << QStringList{"Alt", "type:fe"} << "fe" << fe;
    QTest::newRow("Alt alone, Down, f e") << true << QStringList{"Alt", "Down", "type:fe"} << "fe" << fe;
    QTest::newRow("Option, Alt, f e") << true << QStringList{"Alt+O", "Alt", "type:fe"} << "fe" << fe;
    QTest::newRow("Option, Esc, Down, f e") << true << QStringList{"Alt+O", "Esc", "Down", "type:fe"} << "fe" << fe;
    QTest::newRow("Option, Esc, Enter, f e")
        << true << QStringList{"Alt+O", "Esc", "Enter", "type:fe"} << "\rfe" << fe;
    // The second Esc reaches the calculator: all clear.
    QTest::newRow("12, File, Esc, Esc, f e")
        << true << QStringList{"type:12", "Alt+F", "Esc", "Esc", "type:fe"} << "12\x1b" "fe" << fe;
    // Right from Edit stands on the calendar command of the bar itself.
    QTest::newRow("Edit, Right, f e") << true << QStringList{"Alt+E", "Right", "type:fe"} << "fe" << fe;
    QTest::newRow("Edit, Right, Esc, f e") << true << QStringList{"Alt+E", "Right", "Esc", "type:fe"} << "fe" << fe;
    QTest::newRow("Help, Left, Left, Esc, f e")
        << true << QStringList{"Alt+H", "Left", "Left", "Esc", "type:fe"} << "fe" << fe;
    QTest::newRow("Edit, Right, Right, Esc, f e")
        << true << QStringList{"Alt+E", "Right", "Right", "Esc", "type:fe"} << "fe" << fe;
}

// The same keys typed into a window where no menu was ever opened show
// exactly the same, and the program goes on.
void Form1MenuKeysTest::lettersAfterAMenuAreNoAccessKeys() {
    QFETCH(bool, hexadecimal);
    QFETCH(QStringList, steps);
    QFETCH(QString, alone);
    QFETCH(QString, value);
    auto withMenus = sorbel::test::OpenForm1();
    QVERIFY(withMenus);
    auto without = sorbel::test::OpenForm1();
    QVERIFY(without);
    const QSignalSpy ended(withMenus.get(), &Form1::EndProgram);
    if (hexadecimal) Take(*without, QStringLiteral("click:Option3"));
    Take(*without, QStringLiteral("type:") + alone);
    withMenus->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(withMenus.get(), kWindowWaitMs));
    if (hexadecimal) Take(*withMenus, QStringLiteral("click:Option3"));
    TakeAll(*withMenus, steps);
    QCOMPARE(ended.count(), 0);
    QVERIFY(QApplication::activePopupWidget() == nullptr);
    QCOMPARE(QApplication::focusWidget(), Equals(*withMenus));
    QCOMPARE(Control<QLabel>(*withMenus, "Label1")->text(), value);
    QCOMPARE(Displays(*withMenus), Displays(*without));
}

void Form1MenuKeysTest::keysStillChooseFromTheMenus_data() {
    QTest::addColumn<QString>("typed");  // into "＝" first; the menus leave it as it was
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("command");
    QTest::newRow("File, e") << "" << QStringList{"Alt+F", "type:e"} << "mnuEnd";
    QTest::newRow("File, Enter") << "" << QStringList{"Alt+F", "Enter"} << "mnuEnd";
    QTest::newRow("Edit, c") << "" << QStringList{"Alt+E", "type:c"} << "AnsCopy";
    QTest::newRow("Alt+K") << "" << QStringList{"Alt+K"} << "Calendar";
    QTest::newRow("Option, Left onto the calendar, Enter") << "" << QStringList{"Alt+O", "Left", "Enter"} << "Calendar";
    QTest::newRow("Help, Left over the calendar to Edit, Enter")
        << "" << QStringList{"Alt+H", "Left", "Left", "Left", "Enter"} << "AnsCopy";
    QTest::newRow("Edit, Right, Right, Down, Enter") << "" << QStringList{"Alt+E", "Right", "Right", "Down", "Enter"}
                                                     << "Color";
    QTest::newRow("Help by its title, Down, Enter") << "" << QStringList{"title:Help", "Down", "Enter"} << "Version";
    QTest::newRow("Option by its title, its item") << "" << QStringList{"title:Option", "item:Color"} << "Color";
    QTest::newRow("the calendar's title") << "" << QStringList{"title:Calendar"} << "Calendar";
    // Return and Enter press "＝" only while no menu is open.
    QTest::newRow("1+2, Edit, Enter") << "1+2" << QStringList{"Alt+E", "Enter"} << "AnsCopy";
    QTest::newRow("1+2, Help, the keypad's Enter") << "1+2" << QStringList{"Alt+H", "KP_Enter"} << "Version";
}

// Inside an open menu the keys work as ever; a command without a window of
// its own leaves the keyboard on "＝" at once.
void Form1MenuKeysTest::keysStillChooseFromTheMenus() {
    QFETCH(QString, typed);
    QFETCH(QStringList, steps);
    QFETCH(QString, command);
    auto form = sorbel::test::OpenForm1();
    QVERIFY(form);
    const QSignalSpy chosen(form->MenuCommand(command.toStdString()), &QAction::triggered);
    if (!typed.isEmpty()) Take(*form, QStringLiteral("type:") + typed);
    TakeAll(*form, steps);
    QCOMPARE(chosen.count(), 1);
    if (!typed.isEmpty()) {
        QCOMPARE(Displays(*form), EngineDisplays(typed));
        Take(*form, QStringLiteral("Esc"));
    }
    TypingCalculates(*form);
}

void Form1MenuKeysTest::afterACommandsWindowTheKeysAreBack_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("window");
    QTest::newRow("Alt+K") << QStringList{"Alt+K"} << "Form4";
    QTest::newRow("the calendar's title") << QStringList{"title:Calendar"} << "Form4";
    QTest::newRow("Option, Left onto the calendar, Enter") << QStringList{"Alt+O", "Left", "Enter"} << "Form4";
    QTest::newRow("Help, v") << QStringList{"Alt+H", "type:v"} << "Form2";
    QTest::newRow("Help by its title, its item") << QStringList{"title:Help", "item:Version"} << "Form2";
    QTest::newRow("Option, c") << QStringList{"Alt+O", "type:c"} << "Form5";
    QTest::newRow("Option by its title, Down, Enter") << QStringList{"title:Option", "Down", "Enter"} << "Form5";
}

void Form1MenuKeysTest::afterACommandsWindowTheKeysAreBack() {
    QFETCH(QStringList, steps);
    QFETCH(QString, window);
    Program program;
    QVERIFY(program.form1);
    const ModalWatch watch(ClickOk);
    TakeAll(*program.form1, steps);
    QVERIFY(watch.Done());
    QCOMPARE(watch.Seen(), window);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    ActivateAgain(*program.form1);
    TypingCalculates(*program.form1);
}

void Form1MenuKeysTest::aMinimisedModalWindowComesBack_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("calendar") << "Calendar";
    QTest::newRow("version") << "Version";
    QTest::newRow("colours") << "Color";
}

void Form1MenuKeysTest::aMinimisedModalWindowComesBack() {
    QFETCH(QString, command);
    Program program;
    QVERIFY(program.form1);
    Form1& form1 = *program.form1;
    bool minimised = false;
    bool cameBack = false;
    const ModalWatch watch([&](QWidget* modal) {
        modal->showMinimized();
        minimised = modal->isMinimized();
        cameBack = QTest::qWaitFor([&] { return !modal->isMinimized() && QApplication::activeWindow() == modal; });
        ClickOk(modal);
    });
    form1.MenuCommand(command.toStdString())->trigger();
    QVERIFY(watch.Done());
    QVERIFY(minimised);
    QVERIFY(cameBack);
    ActivateAgain(form1);
    TypingCalculates(form1);
}

SORBEL_GUI_TEST_MAIN(Form1MenuKeysTest)
#include "form1_menu_keys_test.moc"
