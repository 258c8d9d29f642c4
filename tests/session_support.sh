# Sourced by the test scripts that start servers of their own: a scratch
# folder $work, removed on exit, and $pids, the processes started, stopped on
# exit in the reverse order; wait_for; start_x11; and start_session_bus.

work=$(mktemp -d)
pids=()
cleanup() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

wait_for() {  # wait_for TENTHS CMD...: until CMD succeeds, polling every 0.1 s
  local n=$1 _
  shift
  for _ in $(seq "$n"); do "$@" && return 0; sleep 0.1; done
  return 1
}

# start_x11 GIVE_UP: an X server of its own, Xvfb, with openbox on it, as on a
# user's desktop; DISPLAY exported. GIVE_UP (fail or skip) is called with the
# reason when either does not start. The screen is SORBEL_X11_SCREEN
# (WIDTHxHEIGHTxDEPTH, default 1280x1024x24). It returns once openbox manages
# windows: openbox claims the screen first and then reads its theme and fonts,
# which on a loaded machine can take seconds, and a window shown meanwhile waits
# that long to be framed and given the keyboard. Its startup command runs
# once that is done.
start_x11() {
  local give_up=$1 _
  # A free display, chosen by the server itself.
  Xvfb -displayfd 3 -screen 0 "${SORBEL_X11_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  wait_for 100 test -s "$work/display" || "$give_up" "Xvfb did not start: $(tail -1 "$work/xvfb.log")"
  DISPLAY=":$(head -1 "$work/display")"
  export DISPLAY
  # openbox now and then fails to open a display it is started on at once.
  for _ in 1 2 3; do
    openbox --sm-disable --startup "touch $work/openbox-running" >>"$work/openbox.log" 2>&1 &
    pids+=($!)
    wait_for 50 x11_window_manager_up && break
  done
  x11_window_manager_up || "$give_up" "openbox did not start: $(tail -1 "$work/openbox.log")"
  wait_for 300 test -e "$work/openbox-running" || "$give_up" "openbox did not finish starting: $(tail -1 "$work/openbox.log")"
}
x11_window_manager_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }

# start_session_bus: a D-Bus session bus of its own, which starts the
# accessibility bus when a program asks for it; DBUS_SESSION_BUS_ADDRESS
# exported. Fails (the caller's fail) when it does not start.
start_session_bus() {
  dbus-daemon --session --nofork --print-address=3 3>"$work/bus" >"$work/dbus.log" 2>&1 &
  pids+=($!)
  wait_for 50 test -s "$work/bus" || fail "no session bus: $(tail -1 "$work/dbus.log")"
  DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus")
  export DBUS_SESSION_BUS_ADDRESS
}
