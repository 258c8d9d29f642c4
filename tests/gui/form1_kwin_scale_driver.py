"""What the calculator draws at under a KWin whose screen is scaled by a
fraction (SORBEL_KWIN_SCALE, 1.25 or 1.5): every window it shows (the main
window, the colour window and the chooser it opens, the calendar, the version
window), read from the program's own Wayland messages (WAYLAND_DEBUG), which
form1_kwin.sh leaves in program.log beside KWin's log.

Where Qt speaks the fractional-scale protocol (Qt 6.5 on; SORBEL_QT_VERSION
says which Qt the program was built with), each window must take the scale
KWin prefers for it and draw buffers of its logical size times that scale,
shown through a viewport of its logical size, the size KWin gives the window:
sharp, with nothing scaled by KWin. An older Qt knows only whole scales: it
draws at the next whole scale up (2 for 1.25 and 1.5), which KWin shrinks;
that is checked instead, as what such a Qt does.
Run by form1_kwin.sh. Usage: form1_kwin_scale_driver.py KWIN_LOG SHOTS_FOLDER KWIN_INPUT
Exits non-zero, with the reason, on the first failure."""
import math
import os
import re
import subprocess
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_support import Atspi, MODAL_COMMANDS, descendants, fail, wait_for, window  # noqa: E402
from form1_kwin_driver import KEY_ESC, WATCH, KWin, close_with_ok, open_command  # noqa: E402

# One message of WAYLAND_DEBUG: "interface#id.name(arguments)" (libwayland 1.22
# on; "@" before it), a request when "->" stands before it.
MESSAGE = re.compile(r"(->)?\s*([A-Za-z_0-9]+)[#@](\d+)\.(\w+)\((.*)\)\s*$")
NEW_ID = re.compile(r"new id (?:[A-Za-z_0-9]+|\[unknown\])[#@](\d+)")
OBJECT = re.compile(r"[A-Za-z_0-9]+[#@](\d+)")


class Surface:
    def __init__(self):
        self.title = None
        self.buffer = None         # the buffer attached, (width, height), until the next commit
        self.buffer_scales = set()
        self.destination = None    # the viewport's destination, the logical size
        self.preferred = None      # the fractional-scale protocol's scale, in 120ths
        self.frames = []           # (buffer, buffer scale, destination, preferred) at each commit


def surfaces(log_path):
    """Every toplevel surface the program committed buffers to, in order."""
    buffers, by_id, viewports, fractional, xdg_surfaces, toplevels = {}, {}, {}, {}, {}, {}
    scale_of = {}
    shown = []
    with open(log_path, encoding="utf-8", errors="replace") as log:
        for line in log:
            found = MESSAGE.search(line)
            if not found:
                continue
            _, interface, number, name, arguments = found.groups()
            new = NEW_ID.search(arguments)
            objects = OBJECT.findall(arguments)
            if interface == "wl_compositor" and name == "create_surface":
                by_id[new.group(1)] = Surface()
            elif interface == "wl_shm_pool" and name == "create_buffer":
                width, height = [int(v) for v in arguments.split(",")[2:4]]
                buffers[new.group(1)] = (width, height)
            elif interface == "wl_surface" and number in by_id:
                surface = by_id[number]
                if name == "attach":
                    surface.buffer = buffers.get(objects[0]) if objects else None
                elif name == "set_buffer_scale":
                    scale_of[number] = int(arguments)
                    surface.buffer_scales.add(int(arguments))
                elif name == "commit" and surface.buffer is not None:
                    surface.frames.append((surface.buffer, scale_of.get(number, 1), surface.destination,
                                           surface.preferred))
                    if surface not in shown and surface.title is not None:
                        shown.append(surface)
            elif interface == "wp_viewporter" and name == "get_viewport":
                viewports[new.group(1)] = by_id.get(objects[-1])
            elif interface == "wp_viewport" and name == "set_destination" and viewports.get(number):
                width, height = [int(v) for v in arguments.split(",")]
                viewports[number].destination = None if width < 0 else (width, height)
            elif interface == "wp_fractional_scale_manager_v1" and name == "get_fractional_scale":
                fractional[new.group(1)] = by_id.get(objects[-1])
            elif interface == "wp_fractional_scale_v1" and name == "preferred_scale" and fractional.get(number):
                fractional[number].preferred = int(arguments)
            elif interface == "xdg_wm_base" and name == "get_xdg_surface":
                xdg_surfaces[new.group(1)] = by_id.get(objects[-1])
            elif interface == "xdg_surface" and name == "get_toplevel":
                toplevels[new.group(1)] = xdg_surfaces.get(number)
            elif interface == "xdg_toplevel" and name == "set_title" and toplevels.get(number):
                toplevels[number].title = arguments.strip().strip('"')
                if toplevels[number].frames and toplevels[number] not in shown:
                    shown.append(toplevels[number])
    return shown


def open_chooser(kwin, colours, helper):
    """The colour chooser, opened as a user does: a click on a swatch. Returns its title."""
    known = {line[1] for line in kwin.lines() if line[0] == "window"}
    swatch = [n for n in descendants(colours) if n.get_name().startswith("計算値の表示 文字色")]
    if len(swatch) != 1:
        fail("%d swatches «計算値の表示 文字色» in the colour window" % len(swatch))
    at = swatch[0].get_extents(Atspi.CoordType.WINDOW)
    place = kwin.geometry("Color変換")
    centre = (int(place[0] + at.x + at.width / 2), int(place[1] + at.y + at.height / 2))
    subprocess.run([helper, "click", str(centre[0]), str(centre[1])], check=True, timeout=10)
    new = wait_for("the colour chooser did not open on a click on a swatch",
                   lambda: [line[1] for line in kwin.lines() if line[0] == "window" and line[1] not in known], 5)
    return new[0]


def show_every_window(kwin, helper):
    """Opens each window in turn; returns their titles and KWin's size of each."""
    main = wait_for("the calculator never appeared on AT-SPI", lambda: window("Sorbel"), 20)
    kwin.script(WATCH)
    wait_for("KWin never reported the calculator", lambda: kwin.geometry("Sorbel"), 5)
    titles = ["Sorbel"]
    for command, title in MODAL_COMMANDS:
        shown = open_command(main, command, title)
        wait_for("KWin never saw «%s»" % title, lambda: kwin.geometry(title), 5)
        titles.append(title)
        if title == "Color変換":
            chooser = open_chooser(kwin, shown, helper)
            time.sleep(0.5)
            subprocess.run([helper, "key", str(KEY_ESC)], check=True, timeout=10)
            wait_for("Esc did not close the colour chooser «%s»" % chooser, lambda: window(chooser) is None, 5)
            titles.append(chooser)
        close_with_ok(shown, title)
    # The frames already asked for reach the log.
    time.sleep(0.5)
    return [(title, kwin.geometry(title)) for title in titles]


def near(drawn, wanted):
    return abs(drawn - wanted) < 1


def check(title, surface, kwin_size, scale, fractional):
    if not surface.frames:
        fail("«%s» committed no buffer" % title)
    buffer, buffer_scale, destination, preferred = surface.frames[-1]
    width, height = kwin_size
    if fractional:
        wanted = round(scale * 120)
        if preferred != wanted:
            fail("«%s» was never told its fractional scale %d/120 (its last: %s)" % (title, wanted, preferred))
        if surface.buffer_scales - {1}:
            fail("«%s» set a whole buffer scale %r, with a fractional scale of %g" %
                 (title, sorted(surface.buffer_scales), scale))
        if destination is None:
            fail("«%s» drew a %dx%d buffer with no viewport" % ((title,) + buffer))
        if not (near(destination[0], width) and near(destination[1], height)):
            fail("«%s»: viewport %dx%d, but KWin shows it at %gx%g" % ((title,) + destination + (width, height)))
        # Each frame drawn once the scale was known: the logical size times the scale.
        for drawn, _, logical, told in surface.frames:
            if told != wanted:
                continue
            if logical is None or not (near(drawn[0], logical[0] * scale) and near(drawn[1], logical[1] * scale)):
                fail("«%s»: a %dx%d buffer for %r at %g" % ((title,) + drawn + (logical, scale)))
        print("«%s»: %gx%g at %g: buffer %dx%d, viewport %dx%d, scale %d/120" %
              ((title, width, height, scale) + buffer + destination + (preferred,)), flush=True)
    else:
        whole = math.ceil(scale)
        if buffer_scale != whole or buffer != (round(width) * whole, round(height) * whole):
            fail("«%s» at %gx%g: buffer %dx%d at buffer scale %d, not the whole scale %d" %
                 ((title, width, height) + buffer + (buffer_scale, whole)))
        print("«%s»: %gx%g at %g: buffer %dx%d at the whole scale %d, which KWin shrinks" %
              ((title, width, height, scale) + buffer + (buffer_scale,)), flush=True)


def main():
    log, folder, helper = sys.argv[1], sys.argv[2], sys.argv[3]
    scale = float(os.environ["SORBEL_KWIN_SCALE"])
    qt = tuple(int(v) for v in os.environ["SORBEL_QT_VERSION"].split(".")[:2])
    fractional = qt >= (6, 5)
    kwin = KWin(log, folder)
    shown = show_every_window(kwin, helper)
    drawn = surfaces(os.path.join(os.path.dirname(log), "program.log"))
    for title, geometry in shown:
        matching = [s for s in drawn if s.title and s.title.startswith(title)]
        if len(matching) != 1:
            fail("%d windows titled «%s…» in the program's Wayland messages" % (len(matching), title))
        check(title, matching[0], geometry[2:4], scale, fractional)
    print("the program passed", flush=True)


if __name__ == "__main__":
    main()
