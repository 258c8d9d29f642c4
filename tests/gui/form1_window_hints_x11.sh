#!/usr/bin/env bash
# The main window as a window manager sees it, on a real X server of its own:
# its size hints give equal smallest and largest sizes, so the window manager
# (openbox here) offers neither resizing nor maximising, and the window has its
# designed size.
# Usage: form1_window_hints_x11.sh PROGRAM
set -euo pipefail
program=$1
work=$(mktemp -d)
pids=()
cleanup() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; echo "0 passed, 1 failed"; exit 1; }
wait_for() {  # wait_for TENTHS CMD...: until CMD succeeds, polling every 0.1 s
  local n=$1 _
  shift
  for _ in $(seq "$n"); do "$@" && return 0; sleep 0.1; done
  return 1
}

# A free display, chosen by the server itself.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
wait_for 100 test -s "$work/display" || fail "Xvfb did not start: $(tail -1 "$work/xvfb.log")"
export DISPLAY=":$(head -1 "$work/display")"

wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
# openbox now and then fails to open a display it is started on at once.
for _ in 1 2 3; do
  openbox --sm-disable >>"$work/openbox.log" 2>&1 &
  pids+=($!)
  wait_for 50 wm_up && break
done
wm_up || fail "openbox did not start: $(tail -1 "$work/openbox.log")"

mkdir -m 700 "$work/run"
HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=xcb \
  "$program" >"$work/program.log" 2>&1 &
pids+=($!)
window() { xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-f]*' | head -1; }
window_managed() { [ -n "$(window)" ]; }
wait_for 200 window_managed || fail "no window: $(tail -3 "$work/program.log")"
id=$(window)

hints=$(xprop -id "$id" WM_NORMAL_HINTS) || fail "the window went away"
echo "$hints"
smallest=$(sed -n 's/.*minimum size: *\([0-9]* by [0-9]*\).*/\1/p' <<<"$hints")
largest=$(sed -n 's/.*maximum size: *\([0-9]* by [0-9]*\).*/\1/p' <<<"$hints")
[ -n "$smallest" ] || fail "no smallest size in the hints"
[ "$smallest" = "$largest" ] || fail "smallest size $smallest, largest $largest"

managed() { xprop -id "$id" _NET_WM_ALLOWED_ACTIONS 2>/dev/null | grep -q _NET_WM_ACTION_CLOSE; }
wait_for 50 managed || fail "openbox has not managed the window"
actions=$(xprop -id "$id" _NET_WM_ALLOWED_ACTIONS) || fail "the window went away"
echo "$actions"
if grep -Eq "_NET_WM_ACTION_(MAXIMIZE|RESIZE)" <<<"$actions"; then fail "openbox offers to resize or maximise"; fi

size=$(xwininfo -id "$id" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w " by " h }')
[ "$size" = "$smallest" ] || fail "window is $size, its hints say $smallest"
echo "1 passed, 0 failed"
