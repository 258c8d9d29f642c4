"""Drives the calculator running natively in a KWin of its own (virtual
backend) as its user and the desktop would: the desktop's "Window Maximize"
and "Window Fullscreen" shortcuts through KWin's global shortcut service,
menu commands and title-bar buttons over AT-SPI, pictures through KWin's
ScreenShot2. What KWin did to each window comes from a KWin script that
reports every frame the compositor took from the program (printed in KWin's
log, lines "SORBEL ...").
Clicks and keys go through KWin's fake input (the kwin_input helper), as a
user's mouse and keyboard would give them.
Beside the refusals: modal windows the desktop minimised come back, whichever
way they were opened (a menu opened by Alt+O and then the mouse, too); Qt's
colour chooser refuses full screen too; a minimised chain of modal windows
comes back whole; a window of fixed design given a larger size draws its own
ground over all of it, its controls where they were.
Run by form1_kwin.sh. Usage: form1_kwin_driver.py KWIN_LOG SHOTS_FOLDER KWIN_INPUT
Exits non-zero, with the reason, on the first failure."""
import collections
import os
import subprocess
import sys
import time

from gi.repository import Gio, GLib

# The shared helpers beside this file, read without leaving compiled files in the sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_support import (Atspi, MODAL_COMMANDS, children, fail, find, poll, press, value_display,  # noqa: E402
                           wait_for, window, write_png)

# Linux key codes (linux/input-event-codes.h) of what the test types.
KEY_ESC, KEY_1, KEY_2, KEY_EQUAL, KEY_O, KEY_LEFTALT, KEY_KPPLUS = 1, 2, 3, 13, 24, 56, 78

# Qt's own colour chooser, as its title reads in Japanese.
CHOOSER = "色を選択"

# Reports, for every window: its frames as KWin takes them (a frame
# geometry changes when the program commits a frame of a new size, or moves),
# full screen entered or left, a maximise KWin sets out to do, minimised or
# shown again, the area a maximised window fills, and its end. Menus are
# windows too, without a caption.
WATCH = r"""
function say(what, w) {
  var g = w.frameGeometry;
  print("SORBEL " + what + "|" + w.caption + "|" + g.x + "|" + g.y + "|" + g.width + "|" + g.height + "|" +
        w.fullScreen + "|" + w.maximizable + "|" + w.fullScreenable);
}
function watch(w) {
  if (!w || w.caption === undefined) return;
  w.frameGeometryChanged.connect(function () { say("frame", w); });
  w.fullScreenChanged.connect(function () { say("fullscreen", w); });
  w.minimizedChanged.connect(function () { say(w.minimized ? "minimised" : "shown-again", w); });
  // KWin 6 names the signal so, KWin 5 as below.
  var asked = w.maximizedAboutToChange || w.clientMaximizedStateAboutToChange;
  if (asked) asked.connect(function () { say("maximise-asked", w); });
  say("window", w);
  var a = workspace.clientArea(KWin.MaximizeArea, w);
  print("SORBEL area|" + w.caption + "|" + a.x + "|" + a.y + "|" + a.width + "|" + a.height);
}
var all = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (var i = 0; i < all.length; ++i) watch(all[i]);
(workspace.windowAdded || workspace.clientAdded).connect(watch);
(workspace.windowRemoved || workspace.clientRemoved).connect(function (w) { say("removed", w); });
"""

# Makes the window whose caption starts with %s the active one, which the
# shortcuts act on, and reports it.
ACTIVATE = r"""
var all = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (var i = 0; i < all.length; ++i) {
  if (all[i].caption.indexOf(%s) === 0) {
    if (workspace.windowList) workspace.activeWindow = all[i]; else workspace.activeClient = all[i];
    print("SORBEL active|" + all[i].caption);
  }
}
"""

# Minimises the window whose caption starts with %s, as the window menu's
# Minimize does.
MINIMISE = r"""
var all = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (var i = 0; i < all.length; ++i) {
  if (all[i].caption.indexOf(%s) === 0) all[i].minimized = true;
}
"""

# Moves the window whose caption starts with %s to %d, %d, as a drag of its
# title bar does.
MOVE = r"""
var all = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (var i = 0; i < all.length; ++i) {
  if (all[i].caption.indexOf(%s) === 0) {
    var g = all[i].frameGeometry;
    all[i].frameGeometry = {x: %d, y: %d, width: g.width, height: g.height};
  }
}
"""

# Reports the active window.
WHO_IS_ACTIVE = r"""
var active = workspace.activeWindow || workspace.activeClient;
print("SORBEL has-focus|" + (active ? active.caption : ""));
"""


class KWin:
    def __init__(self, log, folder):
        self.log, self.folder, self.scripts = log, folder, 0
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)

    def call(self, name, path, interface, method, args, reply=None, fds=None):
        if fds is None:
            return self.bus.call_sync(name, path, interface, method, args,
                                      GLib.VariantType(reply) if reply else None, Gio.DBusCallFlags.NONE, 10000, None)
        return self.bus.call_with_unix_fd_list_sync(name, path, interface, method, args,
                                                    GLib.VariantType(reply) if reply else None,
                                                    Gio.DBusCallFlags.NONE, 10000, fds, None)[0]

    def script(self, text):
        """Loads and runs a KWin script (the scripting interface of KWin 5 and 6)."""
        self.scripts += 1
        path = os.path.join(self.folder, "script-%d.js" % self.scripts)
        with open(path, "w") as out:
            out.write(text)
        number = self.call("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", "loadScript",
                           GLib.Variant("(ss)", (path, "sorbel-%d" % self.scripts)), "(i)").unpack()[0]
        for object_path in ("/Scripting/Script%d" % number, "/%d" % number):
            try:
                self.call("org.kde.KWin", object_path, "org.kde.kwin.Script", "run", None)
                return
            except GLib.Error:
                continue
        fail("KWin did not run script %d" % number)

    def shortcut(self, name):
        """The desktop's shortcut, as its key would invoke it, on the active window."""
        self.call("org.kde.kglobalaccel", "/component/kwin", "org.kde.kglobalaccel.Component", "invokeShortcut",
                  GLib.Variant("(s)", (name,)))

    def lines(self):
        with open(self.log, encoding="utf-8", errors="replace") as log:
            text = log.read()
        return [line[line.index("SORBEL ") + 7:].split("|") for line in text.splitlines() if "SORBEL " in line]

    def frames(self, title):
        """Every report about the window whose caption starts with `title`, in order."""
        return [line for line in self.lines() if len(line) > 1 and line[1].startswith(title)]

    def area(self, title):
        found = [line for line in self.frames(title) if line[0] == "area"]
        return rectangle(found[-1]) if found else None

    def geometry(self, title):
        found = [line for line in self.frames(title) if line[0] in ("window", "frame", "fullscreen")]
        return rectangle(found[-1]) if found else None

    def activate(self, title):
        before = len(self.lines())
        self.script(ACTIVATE % ('"' + title + '"'))
        wait_for("KWin did not activate «%s»" % title,
                 lambda: any(line[0] == "active" for line in self.lines()[before:]), 5)

    def minimise(self, title):
        before = len(self.frames(title))
        self.script(MINIMISE % ('"' + title + '"'))
        wait_for("KWin did not minimise «%s»" % title,
                 lambda: any(line[0] == "minimised" for line in self.frames(title)[before:]), 5)

    def move(self, title, x, y):
        self.script(MOVE % ('"' + title + '"', x, y))
        wait_for("KWin did not move «%s» to %d, %d" % (title, x, y),
                 lambda: self.geometry(title)[:2] == (float(x), float(y)), 5)

    def menus(self):
        """The frames of the menus KWin shows now: windows without a caption, not yet ended."""
        shown = []
        for line in self.lines():
            if len(line) < 6 or line[1] != "":
                continue
            if line[0] == "window":
                shown.append(rectangle(line))
            elif line[0] == "removed" and rectangle(line) in shown:
                shown.remove(rectangle(line))
        return shown

    def active_window(self):
        before = len(self.lines())
        self.script(WHO_IS_ACTIVE)
        found = wait_for("KWin did not say which window is active",
                         lambda: [line for line in self.lines()[before:] if line[0] == "has-focus"], 5)
        return found[-1][1]

    def shown(self, title):
        """Whether the window is on the screen: not minimised since it was last shown."""
        states = [line[0] for line in self.frames(title) if line[0] in ("minimised", "shown-again")]
        return not states or states[-1] == "shown-again"

    def screenshot(self, name):
        """The whole screen through ScreenShot2, as a PNG in the shots folder for a person to
        look at, and as a Picture for a test to read. KWin 6 on its virtual backend offers no
        ScreenShot2; the test then goes on without them (None)."""
        read, write = os.pipe()
        fds = Gio.UnixFDList.new()
        fds.append(write)
        os.close(write)
        options = {"native-resolution": GLib.Variant("b", True)}
        try:
            result = self.call("org.kde.KWin", "/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2",
                               "CaptureActiveScreen", GLib.Variant("(a{sv}h)", (options, 0)), "(a{sv})",
                               fds).unpack()[0]
        except GLib.Error as error:
            if "UnknownObject" not in error.message and "UnknownMethod" not in error.message:
                raise
            os.close(read)
            print("no picture «%s»: this KWin offers no ScreenShot2 (%s)" % (name, error.message), flush=True)
            return None
        del fds
        data = b""
        while True:
            chunk = os.read(read, 1 << 20)
            if not chunk:
                break
            data += chunk
        os.close(read)
        width, height, stride = result["width"], result["height"], result["stride"]
        rows = []
        for y in range(height):
            row = data[y * stride:y * stride + width * 4]
            # QImage's 32-bit formats in memory, little-endian: B, G, R, A.
            rows.append(bytes(b for x in range(width) for b in (row[4 * x + 2], row[4 * x + 1], row[4 * x])))
        path = os.path.join(self.folder, name + ".png")
        write_png(path, width, height, rows)
        return Picture(path, width, height, rows)


class Picture(collections.namedtuple("Picture", "path width height rows")):
    def pixel(self, x, y):
        """The colour at x, y on the screen, as (red, green, blue)."""
        row = self.rows[int(y)]
        return tuple(row[3 * int(x):3 * int(x) + 3])


def rectangle(line):
    """x, y, width and height of a report: whole numbers on KWin 5; KWin 6 places
    a window centred on the screen at half a pixel."""
    return tuple(float(v) for v in line[2:6])


def check_refused(kwin, title, shortcut):
    """`shortcut` on the window: KWin never takes a frame of it maximised or
    full screen, and it keeps its place and size."""
    before = kwin.geometry(title)
    area = kwin.area(title)
    seen = len(kwin.frames(title))
    kwin.activate(title)
    kwin.shortcut(shortcut)
    # KWin answers a refusal within a few frames; a second is plenty.
    time.sleep(1.0)
    if shortcut == "Window Maximize":
        # The shortcut did reach the window: KWin set out to maximise it.
        wait_for("KWin never set out to maximise «%s»" % title,
                 lambda: any(line[0] == "maximise-asked" for line in kwin.frames(title)[seen:]), 5)
    reports = [line for line in kwin.frames(title)[seen:] if line[0] in ("frame", "fullscreen")]
    for line in reports:
        width, height, full = float(line[4]), float(line[5]), line[6]
        if full == "true":
            fail("«%s»: KWin showed it full screen after %s" % (title, shortcut))
        if width >= area[2] or height >= area[3]:
            fail("«%s»: KWin took a frame of %gx%g, the whole area %r, after %s" % (title, width, height, area, shortcut))
    after = kwin.geometry(title)
    if after != before:
        fail("«%s» is at %r after %s, was at %r" % (title, after, shortcut, before))
    print("%s on «%s»: refused, %d new frames, still at %r" % (shortcut, title, len(reports), after), flush=True)


def say_what_kwin_offers(kwin, title):
    first = [line for line in kwin.frames(title) if line[0] == "window"][0]
    print("KWin offers «%s»: maximise %s, full screen %s" % (title, first[7], first[8]), flush=True)


def check_all_refused(kwin, title):
    say_what_kwin_offers(kwin, title)
    for shortcut in ("Window Maximize", "Window Fullscreen", "Window Maximize"):
        check_refused(kwin, title, shortcut)


def open_command(main, command, title):
    elapsed = press(find(main, Atspi.Role.MENU_ITEM, command))
    if elapsed > 1.0:
        fail("the command «%s» kept its caller waiting %.1f s" % (command, elapsed))
    return wait_for("«%s» did not open" % title, lambda: window(title), 5)


def close_with_ok(shown, title):
    press(find(shown, Atspi.Role.PUSH_BUTTON, "OK"))
    wait_for("«%s» did not close" % title, lambda: window(title) is None, 5)


def colour_window_maximises_and_restores(kwin, main):
    title = "Color変換"
    shown = open_command(main, "表示色変更", title)
    wait_for("KWin never saw «%s»" % title, lambda: kwin.geometry(title), 5)
    designed = kwin.geometry(title)
    area = kwin.area(title)
    say_what_kwin_offers(kwin, title)
    check_refused(kwin, title, "Window Fullscreen")

    def filled():
        return kwin.geometry(title) == area

    def restored():
        return kwin.geometry(title) == designed

    # Maximised by the desktop, restored from its own bar; then both from the bar.
    kwin.activate(title)
    kwin.shortcut("Window Maximize")
    wait_for("the desktop's maximise did not fill the area %r: %r" % (area, kwin.geometry(title)), filled, 5)
    bar_button = find(shown, Atspi.Role.PUSH_BUTTON, "元に戻す")
    kwin.screenshot("colours-maximised")
    press(bar_button)
    wait_for("its bar did not restore it: %r" % (kwin.geometry(title),), restored, 5)
    press(wait_for("no maximise button on its bar",
                   lambda: find(shown, Atspi.Role.PUSH_BUTTON, "最大化", required=False), 5))
    wait_for("its bar did not maximise it", filled, 5)
    press(wait_for("no restore button on its bar",
                   lambda: find(shown, Atspi.Role.PUSH_BUTTON, "元に戻す", required=False), 5))
    wait_for("its bar did not restore it the second time", restored, 5)
    print("«%s»: maximised by the desktop and from its bar, restored from its bar; at %r" % (title, designed),
          flush=True)
    close_with_ok(shown, title)


def user_input(helper, *arguments):
    subprocess.run([helper] + [str(a) for a in arguments], check=True, timeout=10)


def minimise_and_return(kwin, helper, title, on_main):
    """Minimises `title` as the window menu does, then comes back to the
    calculator as a user would; says how, for the messages."""
    kwin.minimise(title)
    time.sleep(0.5)
    if kwin.shown("Sorbel"):
        # KWin minimised the modal window alone (KWin 5): a click on the
        # calculator, which takes no input meanwhile, must bring it back.
        user_input(helper, "click", *on_main)
        return "a click on the calculator"
    # KWin took the calculator with it (KWin 6, told that the window is
    # modal): the user brings the calculator back from the task bar.
    kwin.activate("Sorbel")
    return "the calculator brought back from the task bar"


def screen_centre(kwin, title, node):
    """The middle of a control on the screen. The window whose caption starts
    with `title` draws its own frame, so its KWin frame and the window's own
    coordinates share their origin."""
    frame = kwin.geometry(title)
    extents = node.get_extents(Atspi.CoordType.WINDOW)
    return frame[0] + extents.x + extents.width // 2, frame[1] + extents.y + extents.height // 2


def open_version_by_alt_o_then_mouse(kwin, main, helper):
    """Alt+O opens the オプション menu; the user changes their mind, clicks
    ﾍﾙﾌﾟ with the mouse and then its version item."""
    help_title = find(main, Atspi.Role.MENU_ITEM, "ﾍﾙﾌﾟ")
    help_at = screen_centre(kwin, "Sorbel", help_title)
    help_left = kwin.geometry("Sorbel")[0] + help_title.get_extents(Atspi.CoordType.WINDOW).x
    user_input(helper, "chord", KEY_LEFTALT, KEY_O)
    wait_for("Alt+O opened no menu", kwin.menus, 5)

    def help_menu():
        return [menu for menu in kwin.menus() if abs(menu[0] - help_left) < 2]

    # The first click on the bar closes the menu opened by keys, and opens
    # ﾍﾙﾌﾟ's or not, as Qt's replay of the click falls; a second one does.
    for _ in range(3):
        user_input(helper, "click", *help_at)
        menu = poll(help_menu, 1.0)
        if menu:
            break
    else:
        fail("three clicks on ﾍﾙﾌﾟ after Alt+O opened no menu under it")
    x, y, width, height = menu[0]
    user_input(helper, "click", x + width // 2, y + height // 2)  # its one item, ﾊﾞｰｼﾞｮﾝ
    return wait_for("ﾊﾞｰｼﾞｮﾝ clicked in the menu opened no version window", lambda: window("Version"), 5)


def minimised_window_comes_back(kwin, main, helper, command, title, open_it=None, path="over AT-SPI",
                                typed_first=True):
    """A modal window the desktop minimised, as its window menu's Minimize
    does: a click on the main window brings it back, active, or where the
    desktop minimised the main window with it, bringing that back does; once
    it is closed, the calculator goes on where it was. The window is opened by
    its menu command over AT-SPI, or by `open_it`; unless `typed_first`, with
    no click nor key given to the program before."""
    label1 = value_display(main)
    calculator = kwin.geometry("Sorbel")
    # Below the title and menu bars, on the value display, near its left end:
    # clear of the modal window, which opens over the middle of the calculator
    # (a click on it would not be a click on the calculator).
    on_main = (calculator[0] + 20, calculator[1] + 110)
    operand = " 1" if typed_first else ""
    if typed_first:
        user_input(helper, "click", *on_main)
        user_input(helper, "key", KEY_1)
    wait_for("the calculator does not read «%s»: «%s»" % (operand, label1.get_name()),
             lambda: label1.get_name() == operand, 5)
    shown = open_it() if open_it else open_command(main, command, title)
    modal = wait_for("KWin never saw «%s»" % title, lambda: kwin.geometry(title), 5)
    if modal[0] <= on_main[0] < modal[0] + modal[2] and modal[1] <= on_main[1] < modal[1] + modal[3]:
        fail("«%s» at %r covers the place the test clicks on the calculator, %r" % (title, modal, on_main))
    wait_for("«%s» was never active" % title, lambda: kwin.active_window().startswith(title), 5)
    how = minimise_and_return(kwin, helper, title, on_main)
    wait_for("«%s» stayed minimised after %s" % (title, how), lambda: kwin.shown(title), 5)
    wait_for("«%s» came back but not active: KWin has «%s» active" % (title, kwin.active_window()),
             lambda: kwin.active_window().startswith(title), 5)
    wait_for("the program does not take «%s» for active" % title,
             lambda: shown.get_state_set().contains(Atspi.StateType.ACTIVE), 5)
    kwin.screenshot(title.lower() + "-back")
    if label1.get_name() != operand:
        fail("the calculator lost its operand: Label1 reads «%s»" % label1.get_name())
    close_with_ok(shown, title)
    user_input(helper, "key", KEY_KPPLUS, KEY_2, KEY_EQUAL)
    answer = "Answer =  3" if typed_first else "Answer =  2"
    wait_for("«+2=» typed after «%s» did not calculate: Label1 reads «%s»" % (title, label1.get_name()),
             lambda: label1.get_name() == answer, 5)
    user_input(helper, "key", KEY_ESC)
    wait_for("Esc did not clear", lambda: label1.get_name() == "", 5)
    print("«%s» opened %s: minimised by the desktop, back and active after %s" % (title, path, how), flush=True)


def open_chooser(kwin, helper, colours):
    """Qt's colour chooser, opened over the colour window by a click on a swatch."""
    swatch = find(colours, Atspi.Role.LABEL, "画面 背景色")
    user_input(helper, "click", *screen_centre(kwin, "Color変換", swatch))
    chooser = wait_for("a click on a swatch opened no colour chooser", lambda: window(CHOOSER), 5)
    wait_for("KWin never saw the colour chooser", lambda: kwin.geometry(CHOOSER), 5)
    return chooser


def close_colour_windows(chooser, colours):
    press(find(chooser, Atspi.Role.PUSH_BUTTON, "キャンセル"))
    wait_for("the colour chooser did not close", lambda: window(CHOOSER) is None, 5)
    close_with_ok(colours, "Color変換")


def chooser_refuses_full_screen(kwin, main, helper):
    """The desktop's full-screen shortcut on Qt's colour chooser is refused,
    also after the colour window it blocks was activated (by a click on it or
    from the task bar), which brings the chooser back over it."""
    colours = open_command(main, "表示色変更", "Color変換")
    wait_for("KWin never saw «Color変換»", lambda: kwin.geometry("Color変換"), 5)
    chooser = open_chooser(kwin, helper, colours)
    say_what_kwin_offers(kwin, CHOOSER)

    def place():
        """Where KWin has it. Not its size: under KWin 6 Qt sizes the chooser
        anew once it is back from the state it refused, a few pixels larger."""
        return kwin.geometry(CHOOSER)[:2]

    before, area, seen = place(), kwin.area(CHOOSER), len(kwin.frames(CHOOSER))
    kwin.activate(CHOOSER)
    kwin.shortcut("Window Fullscreen")
    time.sleep(1.0)
    kwin.activate("Color変換")
    wait_for("the colour chooser did not come back over the colour window activated",
             lambda: kwin.active_window().startswith(CHOOSER), 5)
    time.sleep(1.0)
    kwin.shortcut("Window Fullscreen")
    time.sleep(1.0)
    for line in [line for line in kwin.frames(CHOOSER)[seen:] if line[0] in ("frame", "fullscreen")]:
        if line[6] == "true":
            fail("KWin showed the colour chooser full screen, at %s, %s" % (line[2], line[3]))
        if float(line[4]) >= area[2] or float(line[5]) >= area[3]:
            fail("KWin took a frame of the colour chooser of %sx%s, the whole area" % (line[4], line[5]))
    if place() != before:
        fail("the colour chooser is at %r, was at %r" % (place(), before))
    print("Window Fullscreen on «%s», before and after «Color変換» was activated: refused, still at %r"
          % (CHOOSER, before), flush=True)
    close_colour_windows(chooser, colours)


def chain_comes_back_whole(kwin, main, helper):
    """The colour window minimised beneath the chooser it opened, as the
    window menu's Minimize does: a click on the calculator brings back both,
    the chooser over the colour window and active."""
    calculator = kwin.geometry("Sorbel")
    on_main = (calculator[0] + 20, calculator[1] + 110)
    colours = open_command(main, "表示色変更", "Color変換")
    wait_for("KWin never saw «Color変換»", lambda: kwin.geometry("Color変換"), 5)
    chooser = open_chooser(kwin, helper, colours)
    # The chooser covers the calculator: dragged to the right edge of the
    # screen, it leaves the place the test clicks on clear.
    area = kwin.area(CHOOSER)
    kwin.move(CHOOSER, int(area[0] + area[2] - kwin.geometry(CHOOSER)[2]), int(kwin.geometry(CHOOSER)[1]))
    for title in ("Color変換", CHOOSER):
        x, y, width, height = kwin.geometry(title)
        if x <= on_main[0] < x + width and y <= on_main[1] < y + height:
            fail("«%s» at %r covers the place the test clicks on the calculator, %r" % (title, (x, y), on_main))
    how = minimise_and_return(kwin, helper, "Color変換", on_main)
    for title in ("Color変換", CHOOSER):
        wait_for("«%s» stayed minimised after %s" % (title, how), lambda: kwin.shown(title), 5)
    wait_for("the chain came back but KWin has «%s» active, not the chooser" % kwin.active_window(),
             lambda: kwin.active_window().startswith(CHOOSER), 5)
    kwin.screenshot("chain-back")
    print("«Color変換» minimised under «%s»: both back after %s, the chooser active" % (CHOOSER, how), flush=True)
    close_colour_windows(chooser, colours)


def grown_window_draws_its_ground(kwin, main, command, title, shortcut):
    """`shortcut` (KWin's Maximize Horizontal or Vertical, which gives the
    window a larger size and no state the program can see) on a window of
    fixed design: its controls stay where they were, and all that it grew is
    drawn in its own ground, never left to what lies behind it."""
    shown = open_command(main, command, title)
    before = wait_for("KWin never saw «%s»" % title, lambda: kwin.geometry(title), 5)
    bar = find(shown, Atspi.Role.PUSH_BUTTON, "閉じる").get_parent()

    def places():
        """Where the window's controls are, in its own coordinates (its title bar aside)."""
        extents = [node.get_extents(Atspi.CoordType.WINDOW) for node in children(shown) if node != bar]
        return [(e.x, e.y, e.width, e.height) for e in extents]

    designed = places()
    kwin.activate(title)
    kwin.shortcut(shortcut)
    grown = wait_for("%s did not make «%s» larger" % (shortcut, title),
                     lambda: (lambda g: g if g[2] * g[3] > before[2] * before[3] else None)(kwin.geometry(title)), 5)
    time.sleep(0.5)
    if places() != designed:
        fail("«%s» grown to %r: its controls are at %r, were at %r" % (title, grown, places(), designed))
    below_bar = bar.get_extents(Atspi.CoordType.WINDOW).height
    picture = kwin.screenshot(title.lower() + "-grown")
    if picture is None:
        print("«%s» grown by %s to %r: its controls where they were; no picture to read its ground from"
              % (title, shortcut, grown), flush=True)
    else:
        x0, y0, width, height = (int(v) for v in grown)
        # Just above the window's bottom left corner as designed: its ground.
        ground = picture.pixel(x0 + 2, y0 + before[3] - 3)
        strays = [(x, y) for y in range(y0 + below_bar, y0 + height) for x in range(x0, x0 + width)
                  if (x - x0 >= before[2] or y - y0 >= before[3]) and picture.pixel(x, y) != ground]
        if strays:
            fail("«%s» grown by %s to %r: %d pixels of what it grew are not its ground %r, the first at %r "
                 "(%r)" % (title, shortcut, grown, len(strays), ground, strays[0], picture.pixel(*strays[0])))
        print("«%s» grown by %s to %r: its controls where they were, all it grew in its ground %r"
              % (title, shortcut, grown, ground), flush=True)
    close_with_ok(shown, title)


def main():
    log, folder, helper = sys.argv[1], sys.argv[2], sys.argv[3]
    kwin = KWin(log, folder)
    main_window = wait_for("the calculator never appeared on AT-SPI", lambda: window("Sorbel"), 20)
    kwin.script(WATCH)
    wait_for("KWin never reported the calculator", lambda: kwin.geometry("Sorbel"), 5)
    check_all_refused(kwin, "Sorbel")
    kwin.screenshot("main")
    for command, title in MODAL_COMMANDS[1:]:
        shown = open_command(main_window, command, title)
        wait_for("KWin never saw «%s»" % title, lambda: kwin.geometry(title), 5)
        check_all_refused(kwin, title)
        kwin.screenshot(title.lower())
        close_with_ok(shown, title)
    colour_window_maximises_and_restores(kwin, main_window)
    # First, while the program has had no click nor key: Qt asks the
    # compositor for an activation only with the serial of an input event.
    minimised_window_comes_back(kwin, main_window, helper, "ﾊﾞｰｼﾞｮﾝ", "Version", path="before any input",
                                typed_first=False)
    for command, title in MODAL_COMMANDS[:2]:
        minimised_window_comes_back(kwin, main_window, helper, command, title)
    minimised_window_comes_back(kwin, main_window, helper, "ﾊﾞｰｼﾞｮﾝ", "Version",
                                lambda: open_version_by_alt_o_then_mouse(kwin, main_window, helper),
                                "by Alt+O and then the mouse")
    chooser_refuses_full_screen(kwin, main_window, helper)
    chain_comes_back_whole(kwin, main_window, helper)
    grown_window_draws_its_ground(kwin, main_window, "ｶﾚﾝﾀﾞｰ", "Calendar", "Window Maximize Horizontal")
    grown_window_draws_its_ground(kwin, main_window, "ﾊﾞｰｼﾞｮﾝ", "Version", "Window Maximize Vertical")
    print("the program passed", flush=True)


if __name__ == "__main__":
    main()
