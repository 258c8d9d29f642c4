#include "toolkit/controls.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "toolkit/caption_fit.h"

namespace sorbel::toolkit {

Label::Label(QWidget* parent) : QLabel(parent) {
    // Qt indents the text of a framed label by half an "x", also downwards for
    // top-aligned text; the designs place captions against the border.
    setIndent(0);
}

QSize Label::sizeHint() const { return SizeForCaption(this, QLabel::sizeHint()); }

void Label::SetCaption(const QString& text) {
    setText(text);
    if (autoSize_) resize(sizeHint());
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Clicked();
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

void TextBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) QLineEdit::mousePressEvent(event);
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) QLineEdit::mouseDoubleClickEvent(event);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    QLineEdit::mouseReleaseEvent(event);
    // Also after a drag that ended outside: whoever took the focus by pressing
    // here must be able to hand it back.
    emit Clicked();
}

PushButton::PushButton(QWidget* parent) : QPushButton(parent) {}

void PushButton::keyPressEvent(QKeyEvent* event) {
    emit KeyDown(event->key());
    QString text = event->text();
    // Some platforms give Esc no text; it is still the character 27.
    if (text.isEmpty() && event->key() == Qt::Key_Escape) text = QString(QChar(27));
    if (!text.isEmpty()) emit Character(text);
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // Once per press, as Space: a key held down does not repeat it.
        if (!event->isAutoRepeat()) click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) {}

void OptionButton::focusInEvent(QFocusEvent* event) {
    QRadioButton::focusInEvent(event);
    emit GotFocus();
}

void OptionButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) setFocus(Qt::MouseFocusReason);
    QRadioButton::mousePressEvent(event);
}

void OptionButton::nextCheckState() {
    if (!markedOnlyByProgram_) QRadioButton::nextCheckState();
}

namespace {

class ReleaseWatcher : public QObject {
public:
    ReleaseWatcher(QObject* parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) action_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> action_;
};

}  // namespace

void OnEveryMouseRelease(QWidget* area, std::function<void()> action) {
    auto* watcher = new ReleaseWatcher(area, std::move(action));
    area->installEventFilter(watcher);
    // Also the parts of a control that take its clicks, such as a scroll area's view.
    for (QWidget* child : area->findChildren<QWidget*>()) child->installEventFilter(watcher);
}

}  // namespace sorbel::toolkit
