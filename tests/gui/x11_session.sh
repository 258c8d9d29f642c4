#!/usr/bin/env bash
# Runs COMMAND on an X server of its own, Xvfb, with a window manager, openbox,
# as on a user's desktop, and stops both afterwards. COMMAND's exit status is
# the script's; a server that does not start fails it.
# Usage: x11_session.sh COMMAND [ARGUMENT...]
set -euo pipefail
source "$(dirname "$0")/../session_support.sh"
fail() { echo "FAIL: $*"; echo "0 passed, 1 failed"; exit 1; }
# For the scripts it runs, too.
export -f fail wait_for

start_x11 fail

mkdir -m 700 "$work/run"
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=xcb
"$@"
