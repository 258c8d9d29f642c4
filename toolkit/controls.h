#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

// The kinds of control the window designs are made of, each with the one
// event the designs route that Qt's own widget does not signal.
namespace sorbel::toolkit {

class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

    // A label that sizes itself to its caption keeps its top-left corner.
    void SetAutoSize(bool on) { autoSize_ = on; }
    void SetCaption(const QString& text);

    // Room for the caption's ink, where that is more than its advance.
    QSize sizeHint() const override;

signals:
    void Clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool autoSize_ = false;
};

// Only the left button acts on it: the middle button's paste would change the
// text behind the program's back.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A push button that reports the keys it receives while it has the focus
// (key code first, then the character), then handles them as any button does.
// Return and the keypad's Enter press it as Space does, in every window: Qt's
// button takes them only as a dialog's default button, so elsewhere they
// would do nothing at all.
class PushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PushButton(QWidget* parent = nullptr);

signals:
    void KeyDown(int key);
    void Character(QString text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Takes the focus from a left press only, and does so itself: Qt would give
// it to a control that takes clicks for any button, and getting the focus is
// this button's event. So its focus policy leaves clicks out.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent = nullptr);

    // When on, a click does not mark the button: only the program does, so the
    // marks always show what the program decided, also after a refused change.
    void SetMarkedOnlyByProgram(bool on) { markedOnlyByProgram_ = on; }

signals:
    void GotFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void nextCheckState() override;

private:
    bool markedOnlyByProgram_ = false;
};

// Calls `action` whenever a mouse button is released over `area` or any
// control in it at the time of the call, before that control handles it.
void OnEveryMouseRelease(QWidget* area, std::function<void()> action);

}  // namespace sorbel::toolkit
