#!/usr/bin/env bash
# The main window as a window manager sees it: its size hints give equal
# smallest and largest sizes, so the window manager (openbox here) offers
# neither resizing nor maximising, and the window has its designed size.
# Run by x11_session.sh, which gives it an X server, openbox, and the
# functions fail and wait_for.
# Usage: form1_window_hints_x11.sh PROGRAM
set -euo pipefail
program=$1
work=$(mktemp -d)
program_pid=
cleanup() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; wait "$program_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

"$program" >"$work/program.log" 2>&1 &
program_pid=$!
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
