"""Chooses each menu command that opens a modal window over AT-SPI, as a
screen reader, voice control or switch access does, and checks that the
command answers its caller at once while the window it opened stays modal
(and opens no second one when chosen again meanwhile):
clicks on the calculator's keys, through the X server, do nothing until it
is closed; afterwards they work again and typing reaches "＝".
Run by modal_commands_atspi.sh on an X server of its own with openbox.
Exits non-zero, with the reason, on the first failure."""
import os
import subprocess
import sys
import time

# The shared helpers beside this file, read without leaving compiled files in the sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_support import (Atspi, MODAL_COMMANDS, fail, find, press, value_display, wait_for,  # noqa: E402
                           window, windows)

# The longest a command may keep its caller: a screen reader waits this long
# before it speaks again.
PATIENCE_S = 1.0


def xdotool(*arguments):
    subprocess.run(["xdotool"] + list(arguments), check=True, timeout=10)


def click(node):
    """A left click in the middle of `node`, through the X server."""
    box = node.get_extents(Atspi.CoordType.SCREEN)
    xdotool("mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2), "click", "1")


def shows(label, text):
    return lambda: label.get_name() == text


def main():
    main_window = wait_for("the calculator never appeared on AT-SPI", lambda: window("Sorbel"), 20)
    label1 = value_display(main_window)
    key1 = find(main_window, Atspi.Role.PUSH_BUTTON, "1")
    for command, title in MODAL_COMMANDS:
        elapsed = press(find(main_window, Atspi.Role.MENU_ITEM, command))
        print("«%s»: answered in %.3f s" % (command, elapsed), flush=True)
        if elapsed > PATIENCE_S:
            fail("«%s» kept its caller waiting %.1f s" % (command, elapsed))
        shown = wait_for("«%s» did not open «%s»" % (command, title), lambda: window(title), 5)
        # Chosen again while its window blocks the menus (as only a screen
        # reader can), the command opens no second window.
        press(find(main_window, Atspi.Role.MENU_ITEM, command))
        time.sleep(0.3)
        if len(windows(title)) != 1:
            fail("«%s» chosen again opened another: %d windows «%s»" % (command, len(windows(title)), title))
        # The window is modal: a click on a key of the main window, and keys
        # typed, reach nothing there.
        time.sleep(0.3)
        click(key1)
        xdotool("type", "--delay", "20", "12+")
        time.sleep(0.5)
        if label1.get_name() != "":
            fail("with «%s» open the main window took input: Label1 reads «%s»" % (title, label1.get_name()))
        if window(title) is None:
            fail("«%s» closed by itself" % title)
        elapsed = press(find(shown, Atspi.Role.PUSH_BUTTON, "OK"))
        if elapsed > PATIENCE_S:
            fail("«OK» of «%s» kept its caller waiting %.1f s" % (title, elapsed))
        wait_for("«%s» did not close" % title, lambda: window(title) is None, 5)
        # Input reaches the main window again, typed keys "＝".
        click(key1)
        wait_for("after «%s» a click on 1 did nothing" % title, shows(label1, " 1"), 5)
        xdotool("type", "--delay", "20", "+2=")
        wait_for("after «%s» typed keys did not calculate: Label1 reads «%s»" % (title, label1.get_name()),
                 shows(label1, "Answer =  3"), 5)
        xdotool("key", "Escape")
        wait_for("Esc did not clear", shows(label1, ""), 5)
        print("«%s» was modal while open; input works again after it" % title, flush=True)
    print("the program passed", flush=True)


if __name__ == "__main__":
    main()
