"""Drives the calculator running natively in weston, from outside as a user's
tools would: pictures of the screen with weston-screenshooter, keys over AT-SPI.
Run by form1_wayland.sh, which starts weston, the session bus and the program.
Usage: form1_wayland_driver.py SHOTS_FOLDER
Prints what it saw; exits non-zero, with the reason, on the first failure."""
import hashlib
import os
import re
import struct
import subprocess
import sys
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_support import Atspi, fail, find, press, value_display, wait_for, window  # noqa: E402

CLOCK = re.compile(r"^Sorbel 電卓    Version 0\.9  現在時間 \d\d:\d\d:\d\d$")


# --- Pictures -------------------------------------------------------------

def screenshot(folder, number):
    """A picture of the whole output. weston names its files by the second,
    so each is taken alone in a scratch folder and moved out at once."""
    scratch = os.path.join(folder, "scratch")
    os.makedirs(scratch, exist_ok=True)
    done = subprocess.run(["weston-screenshooter"], cwd=scratch, capture_output=True, text=True, timeout=10)
    taken = os.listdir(scratch)
    if done.returncode != 0 or len(taken) != 1:
        fail("weston-screenshooter took no picture: " + done.stderr.strip())
    path = os.path.join(folder, "shot-%02d.png" % number)
    os.replace(os.path.join(scratch, taken[0]), path)
    return path


def pixels(path):
    """Width, height and rows of RGB(A) bytes of an 8-bit PNG as weston writes it."""
    data = open(path, "rb").read()
    pos, packed = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                fail("unexpected picture format in " + path)
        elif kind == b"IDAT":
            packed += body
    step = 3 if colour == 2 else 4
    raw, stride, rows, previous, at = zlib.decompress(packed), width * step, [], bytearray(width * step), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for x in range(stride):
            left = line[x - step] if x >= step else 0
            up, corner = previous[x], previous[x - step] if x >= step else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                a, b, c = abs(guess - left), abs(guess - up), abs(guess - corner)
                line[x] = (line[x] + (left if a <= b and a <= c else up if b <= c else corner)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, step, rows


def changed_box(first, second):
    """The smallest rectangle (left, top, width, height) holding every pixel that differs."""
    width, height, step, a = pixels(first)
    _, _, _, b = pixels(second)
    ys = [y for y in range(height) if a[y] != b[y]]
    if not ys:
        return None
    xs = [x for y in ys for x in range(width) if a[y][x * step:(x + 1) * step] != b[y][x * step:(x + 1) * step]]
    return min(xs), ys[0], max(xs) - min(xs) + 1, ys[-1] - ys[0] + 1


def title_ticks_on_screen(folder):
    """With no input at all, the picture must change with every second: a
    clock cut before its seconds, or drawn only when something else
    repaints, changes it at most once in these few seconds."""
    shots, changes, first_change = [], 0, None
    end = time.monotonic() + 4.3
    while time.monotonic() < end:
        path = screenshot(folder, len(shots))
        digest = hashlib.sha256(open(path, "rb").read()).digest()
        if shots and digest != shots[-1][1]:
            changes += 1
            first_change = first_change or (shots[-1][0], path)
        shots.append((path, digest))
        time.sleep(0.25)
    print("%d pictures in 4.3 s, %d changes" % (len(shots), changes))
    if changes < 3:
        fail("the title clock does not tick on screen: %d changes in 4.3 s" % changes)
    box = changed_box(*first_change)
    print("what changed: %d x %d pixels at %d, %d" % (box[2], box[3], box[0], box[1]))
    # Only the title's strip: the bar is at most 32 pixels tall, the window 420 wide.
    if box[3] > 32 or box[2] > 420:
        fail("more than the title changed: %r" % (box,))


# --- Keys over AT-SPI -------------------------------------------------------

def computes_over_atspi(frame):
    # Qt gives AT-SPI no object names: a key is found as a screen reader
    # finds it, a push button by the caption it reads out.
    for caption in ["1", "2", "＋", "4", "5", "＝"]:
        press(find(frame, Atspi.Role.PUSH_BUTTON, caption))
    label1 = value_display(frame)
    shown = wait_for("Label1 never read «Answer =  57»",
                     lambda: label1.get_name() if label1.get_name() == "Answer =  57" else None, 5)
    print("Label1 reads «%s»" % shown)


def main():
    folder = sys.argv[1]
    frame = wait_for("the calculator never appeared on AT-SPI", lambda: window("Sorbel"), 15)
    # The first tick sets the clock caption; the title a screen reader reads has the seconds.
    title = wait_for("the title never became the clock",
                     lambda: frame.get_name() if CLOCK.match(frame.get_name()) else None, 5)
    print("title: «%s»" % title)
    title_ticks_on_screen(folder)
    computes_over_atspi(frame)
    print("the program passed")


if __name__ == "__main__":
    main()
