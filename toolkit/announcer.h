#pragma once

#include <QString>
#include <QWidget>

namespace sorbel::toolkit {

// Says a text to a screen reader and shows nothing. A screen reader presents
// only the control that has the focus and ignores what changes elsewhere, but
// it does speak a notification when one appears: so this is an empty widget
// of no size, never painted, that never takes the focus, and that appears
// afresh with every text it is given. How a screen reader is told differs by
// system (announcer_linux.cpp, announcer_windows.cpp).
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    const QString& Text() const { return text_; }
    void Announce(const QString& text);

private:
    // Hands Text() to the screen readers of this system.
    void Present();

    QString text_;
};

}  // namespace sorbel::toolkit
