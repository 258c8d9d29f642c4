// What a screen reader is told after each key: what changed on screen,
// through the announcer's appearing, except for the digits the operand takes.
#include <QAccessible>
#include <QLabel>

#include "tests/gui/gui_test_support.h"
#include "toolkit/announcer.h"

using sorbel::Form1;
using sorbel::test::Control;
using sorbel::test::OpenForm1;

namespace {

// The texts a screen reader is shown, one per appearance of the announcer,
// as its accessible interface names it at that moment. (Qt tells the screen
// reader of the appearance in the same step in which it sends the show event.)
class Listener : public QObject {
public:
    explicit Listener(QWidget* announcer) : QObject(announcer) { announcer->installEventFilter(this); }

    QStringList heard;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(watched);
            heard << (iface != nullptr ? iface->text(QAccessible::Name) : QStringLiteral("(no interface)"));
        }
        return QObject::eventFilter(watched, event);
    }
};

sorbel::toolkit::Announcer* AnnouncerOf(const Form1& form) {
    return form.findChild<sorbel::toolkit::Announcer*>(QStringLiteral("Announcer"));
}

QWidget* Equals(const Form1& form) { return Control(form, "Command2"); }

struct NamedKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
constexpr NamedKey kNamedKeys[] = {
    {"key:Escape", Qt::Key_Escape, Qt::NoModifier}, {"key:Backspace", Qt::Key_Backspace, Qt::NoModifier},
    {"key:Space", Qt::Key_Space, Qt::NoModifier},   {"key:Return", Qt::Key_Return, Qt::NoModifier},
    {"key:KP_Enter", Qt::Key_Enter, Qt::KeypadModifier},
};

const NamedKey* FindNamedKey(const QString& step) {
    for (const NamedKey& k : kNamedKeys) {
        if (step == QLatin1String(k.name)) return &k;
    }
    return nullptr;
}

// A step is a control's name (clicked), "focus:" and a control's name (given
// the focus by other means than a click), one of kNamedKeys (pressed), or
// characters (typed), all as a user would.
void Run(const Form1& form, const QStringList& steps) {
    for (const QString& step : steps) {
        if (const NamedKey* named = FindNamedKey(step)) {
            QTest::keyClick(Equals(form), named->key, named->modifiers);
        } else if (step.startsWith(QStringLiteral("focus:"))) {
            // As a screen reader's "grab focus" would: no mouse at all.
            form.findChild<QWidget*>(step.mid(6))->setFocus(Qt::OtherFocusReason);
        } else if (QWidget* control = form.findChild<QWidget*>(step)) {
            QTest::mouseClick(control, Qt::LeftButton);
        } else {
            QTest::keyClicks(Equals(form), step);
        }
    }
}

}  // namespace

class Form1AnnouncerTest : public QObject {
    Q_OBJECT
private slots:
    void announcesWhatTheValueDisplayShows_data();
    void announcesWhatTheValueDisplayShows();
    void announcerIsANotificationNoOneSees();
};

void Form1AnnouncerTest::announcesWhatTheValueDisplayShows_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("announced");
    QTest::addColumn<QString>("shown");  // the value display at the end
    QTest::newRow("an operator") << QStringList{"12+"} << QStringList{"現在値= 12"} << "現在値= 12";
    QTest::newRow("the answer") << QStringList{"12+", "45="} << QStringList{"現在値= 12", "Answer =  57"} << "Answer =  57";
    // The keys that press "＝" as the focused button are heard as "=" is.
    for (const char* key : {"key:Space", "key:Return", "key:KP_Enter"}) {
        QTest::addRow("the answer by %s", key + 4) << QStringList{"12+45", key}
                                                   << QStringList{"現在値= 12", "Answer =  57"} << "Answer =  57";
    }
    QTest::newRow("the same answer twice") << QStringList{"57=", "57="} << QStringList{"Answer =  57", "Answer =  57"}
                                           << "Answer =  57";
    QTest::newRow("digits and a point alone") << QStringList{"12.5"} << QStringList{} << " 12.5";
    QTest::newRow("a refused point, twice") << QStringList{"1..", "."} << QStringList{"Error", "Error"} << "Error";
    QTest::newRow("division by zero") << QStringList{"9/0="} << QStringList{"現在値= 9", "Error 0で割ることはできません"}
                                      << "Error 0で割ることはできません";
    QTest::newRow("an answer with no operand") << QStringList{"="} << QStringList{"Error"} << "Error";
    QTest::newRow("clear entry") << QStringList{"12+3", "key:Backspace"} << QStringList{"現在値= 12", "Clear"} << "Clear";
    QTest::newRow("all clear empties the display") << QStringList{"12+3", "key:Escape"} << QStringList{"現在値= 12"} << "";
    QTest::newRow("clicked keys") << QStringList{"Command1_9", "Command6"} << QStringList{" 3"} << " 3";
    QTest::newRow("π") << QStringList{"Command12"} << QStringList{" 3.14159265359"} << " 3.14159265359";
    QTest::newRow("storing and recalling")
        << QStringList{"135=", "Command10_0", "Command9_0"} << QStringList{"Answer =  135", "M1  135", " 135"} << " 135";
    QTest::newRow("a digit the recalled operand takes")
        << QStringList{"135=", "Command10_0", "Command9_0", "5"} << QStringList{"Answer =  135", "M1  135", " 135"}
        << " 1355";
    QTest::newRow("a mode") << QStringList{"135=", "Option3"} << QStringList{"Answer =  135", "Answer = 87 hex"}
                            << "Answer = 87 hex";
    QTest::newRow("a mode by the focus alone") << QStringList{"135=", "focus:Option2"}
                                               << QStringList{"Answer =  135", "Answer = 10000111 dig"}
                                               << "Answer = 10000111 dig";
    QTest::newRow("a refused mode") << QStringList{"5", "Option3"} << QStringList{} << " 5";
    // A recalled "1F hex" takes no further digit: the refusal is news.
    QTest::newRow("a digit refused after a recalled hexadecimal value")
        << QStringList{"Option3", "1f=", "Command10_0", "Command9_0", "1"}
        << QStringList{"Answer = 0 hex", "Answer = 1F hex", "M1 1F hex", "1F hex", "Error"} << "Error";
    // The memory keys: the memory display's caption and new text, or, when it
    // was emptied, the key; nothing when its text stays as it was.
    QTest::newRow("M1S") << QStringList{"57=", "Command10_0"} << QStringList{"Answer =  57", "M1  57"} << "Answer =  57";
    QTest::newRow("M2S while an operator is pending")
        << QStringList{"5+", "Command10_1"} << QStringList{"現在値= 5", "M2  5"} << "現在値= 5";
    QTest::newRow("M1+ twice") << QStringList{"10", "Command11_0", "Command11_0"} << QStringList{"M1  10", "M1  20"}
                               << " 10";
    QTest::newRow("M2+") << QStringList{"7=", "Command11_1"} << QStringList{"Answer =  7", "M2  7"} << "Answer =  7";
    QTest::newRow("M1C") << QStringList{"57=", "Command10_0", "Command8_0"} << QStringList{"Answer =  57", "M1  57", "M1C"}
                         << "Answer =  57";
    QTest::newRow("M2C") << QStringList{"7=", "Command10_1", "Command8_1"} << QStringList{"Answer =  7", "M2  7", "M2C"}
                         << "Answer =  7";
    QTest::newRow("M2C of an empty memory") << QStringList{"Command8_1"} << QStringList{} << "";
    QTest::newRow("storing what the memory shows") << QStringList{"57=", "Command10_0", "Command10_0"}
                                                   << QStringList{"Answer =  57", "M1  57"} << "Answer =  57";
    QTest::newRow("a memory the mode cannot write")
        << QStringList{"Option3", "ffffffff", "Command10_0", "Command11_0"}
        << QStringList{"Answer = 0 hex", "M1 FFFFFFFF hex", "Error 範囲外です"} << "Error 範囲外です";
    // Refusals that show only "E" in the key display.
    QTest::newRow("π after an operand") << QStringList{"1", "Command12"} << QStringList{"E"} << " 1";
    QTest::newRow("π in hexadecimal") << QStringList{"Option3", "Command12"} << QStringList{"Answer = 0 hex", "E"}
                                      << "Answer = 0 hex";
    QTest::newRow("M1R after an operand") << QStringList{"1", "Command9_0"} << QStringList{"E"} << " 1";
    QTest::newRow("M2R after an operand, twice") << QStringList{"1", "Command9_1", "Command9_1"} << QStringList{"E", "E"}
                                                 << " 1";
}

void Form1AnnouncerTest::announcesWhatTheValueDisplayShows() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, announced);
    QFETCH(QString, shown);
    auto form = OpenForm1();
    QVERIFY(form);
    QVERIFY(AnnouncerOf(*form) != nullptr);
    const auto* listener = new Listener(AnnouncerOf(*form));
    Run(*form, steps);
    QCOMPARE(listener->heard, announced);
    QCOMPARE(Control<QLabel>(*form, "Label1")->text(), shown);
    QCOMPARE(QApplication::focusWidget(), Equals(*form));
}

void Form1AnnouncerTest::announcerIsANotificationNoOneSees() {
    auto form = OpenForm1();
    QVERIFY(form);
    auto* announcer = AnnouncerOf(*form);
    QVERIFY(announcer != nullptr);
    QVERIFY(announcer->isHidden());  // nothing to say yet
    QTest::keyClicks(Equals(*form), QStringLiteral("12+45="));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(announcer);
    QVERIFY(iface != nullptr);
    QCOMPARE(iface->role(), QAccessible::Notification);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Answer =  57"));
    QVERIFY(!iface->state().focusable);
    QVERIFY(announcer->size().isEmpty());
    QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
    QCOMPARE(QApplication::focusWidget(), Equals(*form));
}

SORBEL_GUI_TEST_MAIN(Form1AnnouncerTest)
#include "form1_announcer_test.moc"
