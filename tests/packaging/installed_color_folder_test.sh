#!/usr/bin/env bash
# Where an installed program saves its colours, end to end. The build is
# installed into a scratch folder as a packager does (DESTDIR), and its
# program run from the bin folder the build was configured for: inside a
# private mount namespace the scratch bin folder is mounted over that folder,
# so there it is the program's own folder, canonically, and writable, as a
# /usr/local or user prefix often is; the real system is not touched. A colour
# is chosen as a user would, on an X server of the script's own, and the save
# must land in $XDG_CONFIG_HOME/sorbel/, not beside the program. The control:
# the same program run from the scratch folder itself saves beside itself.
# Usage: installed_color_folder_test.sh BUILD_FOLDER CONFIGURED_BIN_FOLDER
set -uo pipefail
build=$1 bindir=$2
skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; echo "$passed passed, 1 failed"; exit 1; }
passed=0

source "$(dirname "$0")/../session_support.sh"

[ -d "$bindir" ] || skip "the configured bin folder $bindir does not exist here, so nothing can be mounted over it"
DESTDIR="$work/root" cmake --install "$build" >"$work/install.log" 2>&1 ||
  fail "cmake --install: $(tail -3 "$work/install.log")"
installed=$work/root$bindir
[ -x "$installed/sorbel" ] || fail "the install left no program at $installed/sorbel"

# Runs the command after it, if any, with the scratch bin folder mounted at the
# configured one (which hides what that folder holds: only shell builtins and
# the program are run there). Root may make a mount namespace of its own;
# anyone else, or a root that is denied one, needs a user namespace around it,
# whose root may then write the scratch folder.
for user_namespace in "" --map-root-user; do
  as_installed=(unshare ${user_namespace:+"$user_namespace"} --mount --propagation private sh -c
    'mount --bind "$1" "$2" && [ -x "$2/sorbel" ] && shift 2 && if [ $# -gt 0 ]; then exec "$@"; fi'
    sh "$installed" "$bindir")
  out=$("${as_installed[@]}" 2>&1) && break
done || skip "no private mount namespace here ($out)"

start_x11 skip

clients() { xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-f]*'; }
has_clients() { [ "$(clients | wc -l)" -ge "$1" ]; }
# Menus are windows of their own, outside the window manager's list.
shown_windows() { xdotool search --onlyvisible --class sorbel 2>/dev/null | wc -l; }
more_shown_than() { [ "$(shown_windows)" -gt "$1" ]; }
active_is() { [ "$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | awk '{ print $NF }')" = "$1" ]; }
# The client area's size in twips is the colour window's design (5088 twips
# wide); its swatches are placed in twips too, whatever the screen's DPI.
readonly form5_width_twips=5088
click_twips() {  # click_twips WINDOW X Y: a left click at X, Y twips in the window
  local width
  width=$(xwininfo -id "$1" | awk '/Width:/ { print $2 }')
  xdotool mousemove --window "$1" $(($2 * width / form5_width_twips)) $(($3 * width / form5_width_twips)) click 1
}

saved() { test -e "$installed/color.ini" || test -e "$work/$1/config/sorbel/color.ini"; }

# choose_colour LABEL: starts the program (the command after LABEL), opens the
# colour window from the Option menu by keyboard, clicks the window-background
# swatch and accepts the chooser's starting colour (the main window's
# background) with Return; the program ends once a colour file appears.
choose_colour() {
  local label=$1 pid id form5 chooser shown
  shift
  mkdir "$work/$label" && mkdir -m 700 "$work/$label/run"
  HOME="$work/$label" XDG_CONFIG_HOME="$work/$label/config" XDG_RUNTIME_DIR="$work/$label/run" QT_QPA_PLATFORM=xcb \
    "$@" >"$work/$label/program.log" 2>&1 &
  pid=$!
  pids+=("$pid")
  wait_for 200 has_clients 1 || fail "$label: no window: $(tail -3 "$work/$label/program.log")"
  id=$(clients | head -1)
  wait_for 50 active_is "$id" || xdotool windowactivate --sync "$id"
  # The item is chosen only once the menu shows: a C typed before would go to
  # the calculator (as its clear-entry key) instead.
  shown=$(shown_windows)
  xdotool key alt+o
  wait_for 100 more_shown_than "$shown" || fail "$label: Alt+O opened no menu"
  xdotool key c
  wait_for 100 has_clients 2 || fail "$label: Option > the colour command opened no window"
  form5=$(clients | sed -n 2p)
  wait_for 50 active_is "$form5" || fail "$label: the colour window is not active"
  # Label8, the window-background swatch: 372 x 372 twips at 4440, 2040.
  click_twips "$form5" $((4440 + 186)) $((2040 + 186))
  wait_for 100 has_clients 3 || fail "$label: a click on the swatch opened no colour chooser"
  chooser=$(clients | sed -n 3p)
  wait_for 50 active_is "$chooser" || fail "$label: the colour chooser is not active"
  xdotool key Return
  wait_for 100 saved "$label" || fail "$label: no color.ini was written anywhere"
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}

# The file holds fifteen CR LF lines, the chosen (window-background) slot 13 the
# main window's designed background 0x808000.
check_file() {  # check_file LABEL FILE
  [ "$(tr -cd '\r' <"$2" | wc -c)" -eq 15 ] && [ "$(wc -l <"$2")" -eq 15 ] ||
    fail "$1: $2 does not hold fifteen CR LF lines: $(od -c "$2" | head -3)"
  [ "$(sed -n 13p "$2" | tr -d '\r')" = " 8421376" ] || fail "$1: slot 13 of $2 is '$(sed -n 13p "$2")'"
}

choose_colour installed "${as_installed[@]}" "$bindir/sorbel"
[ -e "$installed/color.ini" ] && fail "installed: the program run as $bindir/sorbel saved its colours beside itself"
check_file installed "$work/installed/config/sorbel/color.ini"
passed=$((passed + 1))

choose_colour copied "$installed/sorbel"
[ -e "$work/copied/config/sorbel/color.ini" ] && fail "copied: the program run from $installed saved into the configuration folder"
check_file copied "$installed/color.ini"
passed=$((passed + 1))

echo "$passed passed, 0 failed"
