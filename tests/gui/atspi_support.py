"""What the drivers of the calculator's session tests share: waiting, failing,
and finding and using its windows over AT-SPI as a screen reader does."""
import struct
import sys
import time
import warnings
import zlib

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# This libatspi marks its action calls as old, and its Python binding has no newer ones.
warnings.filterwarnings("ignore", category=DeprecationWarning)
# How long a call waits for the program's answer: long enough to tell a slow
# answer from none.
Atspi.set_timeout(3000, 15000)

# The menu commands that open a modal window: the start of the item's name
# (its access key follows), and the title of the window it opens.
MODAL_COMMANDS = [("表示色変更", "Color変換"), ("ｶﾚﾝﾀﾞｰ", "Calendar"), ("ﾊﾞｰｼﾞｮﾝ", "Version")]


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def poll(probe, seconds):
    """What `probe` found within `seconds`, or None."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = probe()
        if found:
            return found
        time.sleep(0.05)
    return None


def wait_for(what, probe, seconds):
    """What `probe` found within `seconds`; the test fails with `what` if nothing."""
    found = poll(probe, seconds)
    if not found:
        fail(what)
    return found


def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def descendants(node):
    for child in children(node):
        if child is None:
            continue
        yield child
        yield from descendants(child)


def program():
    for app in children(Atspi.get_desktop(0)):
        if app is not None and app.get_name() == "sorbel":
            return app
    return None


def windows(title):
    """The shown windows of the calculator whose title starts with `title`."""
    app = program()
    if app is None:
        return []
    return [frame for frame in children(app) if frame is not None and frame.get_name().startswith(title) and
            frame.get_state_set().contains(Atspi.StateType.SHOWING)]


def window(title):
    """A shown window of the calculator whose title starts with `title`."""
    shown = windows(title)
    return shown[0] if shown else None


def find(node, role, name_start, required=True):
    """The one control of `role` whose name starts with `name_start`; else a
    failure, or None when not `required`."""
    found = [n for n in descendants(node) if n.get_role() == role and n.get_name().startswith(name_start)]
    if len(found) == 1:
        return found[0]
    if required:
        fail("%d %s named «%s…»" % (len(found), role.value_nick, name_start))
    return None


def press(node):
    """The action a screen reader's "activate" runs; returns the seconds the
    program took to answer."""
    names = [node.get_action_name(i) for i in range(node.get_n_actions())]
    if "Press" not in names:
        fail("«%s» offers %r" % (node.get_name(), names))
    start = time.monotonic()
    try:
        node.do_action(names.index("Press"))
    except GLib.Error as error:
        fail("«%s» gave no answer in %.1f s: %s" % (node.get_name(), time.monotonic() - start, error.message))
    return time.monotonic() - start


def write_png(path, width, height, rgb_rows):
    """An 8-bit RGB PNG from rows of bytes, for looking at what a test saw."""
    raw = b"".join(b"\0" + row for row in rgb_rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                  chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def value_display(frame):
    """Label1, the first control of the client area as the design table
    builds it; the client area is the part of the window that holds the keys.
    Qt gives AT-SPI no object names, so it is found by its place."""
    for area in children(frame):
        if area is None:
            continue
        if any(n.get_role() == Atspi.Role.PUSH_BUTTON and n.get_name() == "＝" for n in descendants(area)):
            first = children(area)[0]
            if first.get_role() != Atspi.Role.LABEL:
                fail("the client area starts with a %s" % first.get_role_name())
            return first
    fail("no client area")
