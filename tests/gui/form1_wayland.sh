#!/usr/bin/env bash
# The calculator run natively on Wayland (Qt's wayland platform) in a weston of
# its own, headless, drawing with pixman; --debug lets weston-screenshooter in.
# First form1_wayland_test checks the frame from inside the program's window:
# its own title bar with minimise and close only, a maximise undone, resizing.
# Then the program itself, with no input: pictures of the screen show the
# title clock ticking every second; then «12+45=» over AT-SPI, on a session
# bus of its own, must leave «Answer =  57» in Label1.
# Exits 77 (skipped) only where weston cannot start.
# Usage: form1_wayland.sh PROGRAM FORM1_WAYLAND_TEST DRIVER
set -euo pipefail
program=$1
frame_test=$2
driver=$3
source "$(dirname "$0")/../session_support.sh"
fail() { echo "FAIL: $*"; echo "0 passed, 1 failed"; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }

command -v weston >/dev/null || skip "weston is not installed (Debian package weston)"
mkdir -m 700 "$work/run" "$work/shots"
export XDG_RUNTIME_DIR="$work/run"
# No panel and a plain background: nothing on screen changes but the program.
cat >"$work/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff204060
locking=false
INI
weston --backend=headless-backend.so --use-pixman --debug --socket=sorbel-test \
  --width=640 --height=480 --config="$work/weston.ini" >"$work/weston.log" 2>&1 &
pids+=($!)
weston_settled() { test -S "$work/run/sorbel-test" || ! kill -0 "${pids[0]}" 2>/dev/null; }
wait_for 100 weston_settled
test -S "$work/run/sorbel-test" || skip "weston did not start: $(tail -2 "$work/weston.log")"
export WAYLAND_DISPLAY=sorbel-test QT_QPA_PLATFORM=wayland
# In the sanitizer build: Mesa, which Qt's wayland platform loads, has no frame
# pointers, so only the slow unwinder sees past it to the Qt function a
# suppression names.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}fast_unwind_on_malloc=0"

# The test program points XDG_RUNTIME_DIR elsewhere: it finds weston by path.
# Its whole output goes with a failure: a leak report or a crash says nothing
# that the lines of a failed check would.
if ! WAYLAND_DISPLAY="$work/run/sorbel-test" "$frame_test" >"$work/frame.log" 2>&1; then
  cat "$work/frame.log"
  fail "the window's frame on Wayland, its output above: $(grep -E -m 3 'FAIL!|ERROR|SUMMARY' "$work/frame.log" | tr '\n' ' ')"
fi
grep '^Totals' "$work/frame.log"

# A session bus of its own, which starts the accessibility bus when asked.
start_session_bus

HOME="$work" XDG_CONFIG_HOME="$work/config" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  "$program" >"$work/program.log" 2>&1 &
pids+=($!)
/usr/bin/python3 "$driver" "$work/shots" || fail "see above; the program said: $(tail -3 "$work/program.log")"
kill -0 "${pids[-1]}" 2>/dev/null || fail "the program ended: $(tail -3 "$work/program.log")"
echo "1 passed, 0 failed"
