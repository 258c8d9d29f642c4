#pragma once

#include <functional>

class QMenuBar;

namespace sorbel::toolkit {

// Lets `bar` hold the keyboard only while one of its menus is open, or while
// the arrow keys have walked it from an open menu onto a command of the bar
// itself. Qt's bar stays in a keyboard mode after Esc closes a menu (and
// after Alt alone), where it swallows every typed key and reads letters as
// its access keys; in a window whose keys are letters and digits that loses
// input and can run a command nobody asked for. So whenever the bar is left
// holding the keyboard with no menu open, it leaves that mode and `takeKeys`
// gives the focus to the control that types; a key that reached the bar
// meanwhile is passed on to it, except Esc, which only leaves the bar.
// Alt with an access key still opens a menu, and inside an open menu every
// key works as Qt has it; Alt alone no longer does anything.
void KeepKeysOffMenuBar(QMenuBar* bar, std::function<void()> takeKeys);

}  // namespace sorbel::toolkit
