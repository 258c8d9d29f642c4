#!/usr/bin/env bash
# The calculator run natively on Wayland in a KWin of its own (virtual
# backend, drawing in memory), driven by form1_kwin_driver.py: the desktop's
# maximise and full-screen shortcuts refused by every window without a frame
# of either ever reaching KWin, the colour window maximised and restored from
# its own bar, a modal window the desktop minimised brought back by a click
# on the main window. Pictures of the screen are left in $SORBEL_SHOTS when set.
# KWin's binary carries a file capability, which a process started as root
# is refused; a copy of it, without the capability, starts.
# With SORBEL_KWIN_SCALE set (1.25, say), KWin's screen has that scale and the
# program's Wayland messages go to program.log beside kwin.log (WAYLAND_DEBUG),
# for a driver that reads what the program drew at.
# Exits 77 (skipped) only where KWin cannot start.
# Usage: form1_kwin.sh PROGRAM DRIVER KWIN_INPUT
set -euo pipefail
program=$1
driver=$2
kwin_input=$3
source "$(dirname "$0")/../session_support.sh"
fail() { echo "FAIL: $*"; echo "0 passed, 1 failed"; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }

kwin=$(command -v kwin_wayland) || skip "kwin_wayland is not installed (Debian package kwin-wayland)"
cp "$kwin" "$work/kwin_wayland"
mkdir -m 700 "$work/run" "$work/home" "$work/shots"
export XDG_RUNTIME_DIR="$work/run" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"

# A session bus of its own: KWin's interfaces, the global shortcuts and the
# accessibility bus live there.
start_session_bus

# A scaled screen of 1024 x 768 at the scale: KWin 5 scales its virtual screen
# by --scale; KWin 6 multiplies the mode by it and takes the scale from its
# output settings.
scaling=() program_env=()
if [ -n "${SORBEL_KWIN_SCALE:-}" ]; then
  scale=$SORBEL_KWIN_SCALE
  read -r width height < <(awk -v s="$scale" 'BEGIN {printf "%d %d\n", 1024 * s + 0.5, 768 * s + 0.5}')
  mkdir -p "$XDG_CONFIG_HOME"
  cat >"$XDG_CONFIG_HOME/kwinoutputconfig.json" <<JSON
[{"name": "outputs", "data": [{"connectorName": "Virtual-0", "scale": $scale,
   "mode": {"width": $width, "height": $height, "refreshRate": 60000}}]},
 {"name": "setups", "data": [{"lidClosed": false,
   "outputs": [{"enabled": true, "outputIndex": 0, "position": {"x": 0, "y": 0}, "priority": 0}]}]}]
JSON
  scaling=(--scale="$scale")
  program_env=(WAYLAND_DEBUG=client)
fi

# Scripts' print() shows in KWin's log; ScreenShot2 answers a test's call, and
# the fake input protocol (for clicks and keys) is offered to the test's client.
QT_LOGGING_RULES="kwin_scripting.debug=true" KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 \
  KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 QT_QPA_PLATFORM= \
  "$work/kwin_wayland" --virtual --socket=sorbel-kwin --width=1024 --height=768 "${scaling[@]}" --no-lockscreen \
  >"$work/kwin.log" 2>&1 &
pids+=($!)
kwin_settled() {
  { test -S "$work/run/sorbel-kwin" &&
    dbus-send --session --print-reply --dest=org.kde.KWin /KWin org.freedesktop.DBus.Peer.Ping >/dev/null 2>&1; } ||
    ! kill -0 "${pids[-1]}" 2>/dev/null
}
wait_for 200 kwin_settled
kill -0 "${pids[-1]}" 2>/dev/null || skip "KWin did not start: $(grep -v '^ *$' "$work/kwin.log" | tail -2)"

HOME="$work/home" WAYLAND_DISPLAY=sorbel-kwin QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  env "${program_env[@]}" "$program" >"$work/program.log" 2>&1 &
pids+=($!)
status=0
WAYLAND_DISPLAY=sorbel-kwin /usr/bin/python3 "$driver" "$work/kwin.log" "$work/shots" "$kwin_input" || status=$?
if [ -n "${SORBEL_SHOTS:-}" ]; then mkdir -p "$SORBEL_SHOTS" && cp "$work"/shots/*.png "$SORBEL_SHOTS"/ 2>/dev/null || true; fi
# What the program itself said, without its Wayland messages ("[time] ...").
said() { grep -av '^\[' "$work/program.log" | tail -3; }
[ "$status" -eq 0 ] || fail "see above; the program said: $(said)"
kill -0 "${pids[-1]}" 2>/dev/null || fail "the program ended: $(said)"
echo "1 passed, 0 failed"
