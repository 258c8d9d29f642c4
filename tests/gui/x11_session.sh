#!/usr/bin/env bash
# Runs COMMAND on an X server of its own, Xvfb, with a window manager, openbox,
# as on a user's desktop, and stops both afterwards. COMMAND's exit status is
# the script's; a server that does not start fails it.
# Usage: x11_session.sh COMMAND [ARGUMENT...]
set -euo pipefail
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
# For the scripts it runs, too.
export -f fail wait_for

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
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=xcb
"$@"
