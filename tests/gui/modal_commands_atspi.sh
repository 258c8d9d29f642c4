#!/usr/bin/env bash
# Each menu command that opens a modal window, chosen over AT-SPI: the caller
# has its answer within a second, the window is modal meanwhile, and input
# works again once it is closed (modal_commands_atspi_driver.py). Run by
# x11_session.sh, which gives it an X server, openbox, HOME and the function
# fail; this starts a session bus, which starts the accessibility bus.
# Usage: modal_commands_atspi.sh PROGRAM DRIVER
set -euo pipefail
program=$1
driver=$2
source "$(dirname "$0")/../session_support.sh"

start_session_bus

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$work/program.log" 2>&1 &
pids+=($!)
/usr/bin/python3 "$driver" || fail "see above; the program said: $(tail -3 "$work/program.log")"
kill -0 "${pids[-1]}" 2>/dev/null || fail "the program ended: $(tail -3 "$work/program.log")"
echo "1 passed, 0 failed"
