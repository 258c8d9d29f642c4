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
# A copy in a folder the user cannot write saves in $XDG_CONFIG_HOME/sorbel/
# too, whether its permissions forbid it (run by a user other than root, whom
# permissions do not stop) or it is mounted read-only. In every case the
# colour is shown again at the next start: what was saved is what is read.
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

# The folder the program runs from, where a save beside it lands.
program_folder=$installed
saved() { test -e "$program_folder/color.ini" || test -e "$work/$1/config/sorbel/color.ini"; }

# The colour of the screen at X, Y, as #RRGGBB, read from the X server.
pixel_at() {
  python3 - "$1" "$2" <<'PYTHON'
import ctypes, sys
x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                          ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
x11.XGetPixel.restype = ctypes.c_ulong
display = x11.XOpenDisplay(None)
image = x11.XGetImage(display, x11.XDefaultRootWindow(display), int(sys.argv[1]), int(sys.argv[2]), 1, 1,
                      0xFFFFFFFF, 2)  # all planes, ZPixmap: 0xRRGGBB on a 24-bit screen
print("#%06X" % (x11.XGetPixel(image, 0, 0) & 0xFFFFFF))
PYTHON
}

# start_program LABEL COMMAND...: COMMAND run as the program of case LABEL,
# with its own home, configuration and runtime folders (owned by $run_as
# when set), until it shows a window; $pid is its process, $id the window.
start_program() {
  local label=$1
  shift
  mkdir -p "$work/$label" && mkdir -p -m 700 "$work/$label/run"
  [ -z "${run_as:-}" ] || chown -R "$run_as" "$work/$label"
  HOME="$work/$label" XDG_CONFIG_HOME="$work/$label/config" XDG_RUNTIME_DIR="$work/$label/run" QT_QPA_PLATFORM=xcb \
    "$@" >>"$work/$label/program.log" 2>&1 &
  pid=$!
  pids+=("$pid")
  wait_for 200 has_clients 1 || fail "$label: no window: $(tail -3 "$work/$label/program.log")"
  id=$(clients | head -1)
}
stop_program() {
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  wait_for 100 eval '! has_clients 1' || fail "a calculator did not end"
}

# shown_again LABEL COMMAND...: the program started anew shows the colour
# saved for the value display's ground, #123456 (designed #00C0C0), sampled
# right of its text, below the menu bar.
shown_again() {
  local label=$1 x y w h colour
  shift
  start_program "$label" "$@"
  sleep 1
  eval "$(xwininfo -id "$id" | awk '/Absolute upper-left X/ { print "x=" $NF } /Absolute upper-left Y/ { print "y=" $NF }
                                    /Width:/ { print "w=" $2 } /Height:/ { print "h=" $2 }')"
  colour=$(pixel_at $((x + w - 20)) $((y + h * 15 / 100)))
  stop_program
  [ "$colour" = "#123456" ] || fail "$label: at the next start the value display is $colour, not the saved #123456"
}

# choose_colour LABEL: starts the program (the command after LABEL), opens the
# colour window from the Option menu by keyboard, clicks the window-background
# swatch and accepts the chooser's starting colour (the main window's
# background) with Return; the program ends once a colour file appears. With
# typed=yes it clicks the value display's background swatch instead and types
# #123456 into the chooser's HTML box (Alt+H).
choose_colour() {
  local label=$1 form5 chooser shown
  shift
  start_program "$label" "$@"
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
  if [ -n "${typed:-}" ]; then
    # Label1_1, the value display's background swatch: 588 x 324 twips at 4440, 840.
    click_twips "$form5" $((4440 + 294)) $((840 + 162))
  else
    # Label8, the window-background swatch: 372 x 372 twips at 4440, 2040.
    click_twips "$form5" $((4440 + 186)) $((2040 + 186))
  fi
  wait_for 100 has_clients 3 || fail "$label: a click on the swatch opened no colour chooser"
  chooser=$(clients | sed -n 3p)
  wait_for 50 active_is "$chooser" || fail "$label: the colour chooser is not active"
  if [ -n "${typed:-}" ]; then
    xdotool key alt+h ctrl+a
    xdotool type '#123456'
  fi
  xdotool key Return
  wait_for 100 saved "$label" || fail "$label: no color.ini was written anywhere"
  stop_program
}

# The file holds fifteen CR LF lines, the chosen (window-background) slot 13 the
# main window's designed background 0x808000, or with typed=yes slot 2 (the
# value display's background) #123456, 0x563412.
check_file() {  # check_file LABEL FILE
  local slot=13 value=" 8421376"
  [ -z "${typed:-}" ] || { slot=2 value=" 5649426"; }
  [ "$(tr -cd '\r' <"$2" | wc -c)" -eq 15 ] && [ "$(wc -l <"$2")" -eq 15 ] ||
    fail "$1: $2 does not hold fifteen CR LF lines: $(od -c "$2" | head -3)"
  [ "$(sed -n ${slot}p "$2" | tr -d '\r')" = "$value" ] || fail "$1: slot $slot of $2 is '$(sed -n ${slot}p "$2")'"
}

choose_colour installed "${as_installed[@]}" "$bindir/sorbel"
[ -e "$installed/color.ini" ] && fail "installed: the program run as $bindir/sorbel saved its colours beside itself"
check_file installed "$work/installed/config/sorbel/color.ini"
passed=$((passed + 1))

choose_colour copied "$installed/sorbel"
[ -e "$work/copied/config/sorbel/color.ini" ] && fail "copied: the program run from $installed saved into the configuration folder"
check_file copied "$installed/color.ini"
rm -f "$installed/color.ini" "$installed/color.ini.lock"
passed=$((passed + 1))

# A copy in a folder its permissions keep the user from writing (0555), run
# by nobody when the test runs as root, whom permissions do not stop; the
# folders up to it may be searched. This and the next choose a colour of
# their own, which the next start must show.
unwritable=$work/unwritable-program
cp -a "$installed" "$unwritable"
chmod 0755 "$work"
chmod 0555 "$unwritable"
user=() owner=
if [ "$(id -u)" -eq 0 ]; then user=(setpriv --reuid=nobody --regid=nogroup --clear-groups) owner=nobody; fi
${user[@]+"${user[@]}"} test -w "$unwritable" && fail "unwritable: the program's user may write $unwritable"
typed=yes
program_folder=$unwritable run_as=$owner choose_colour unwritable ${user[@]+"${user[@]}"} "$unwritable/sorbel"
[ -e "$unwritable/color.ini" ] && fail "unwritable: the program saved into a folder it may not write"
check_file unwritable "$work/unwritable/config/sorbel/color.ini"
run_as=$owner shown_again unwritable ${user[@]+"${user[@]}"} "$unwritable/sorbel"
passed=$((passed + 1))

# A copy on a read-only mount, run by root, whom that stops too.
read_only=$work/read-only-program
cp -a "$installed" "$read_only"
on_read_only=(unshare ${user_namespace:+"$user_namespace"} --mount --propagation private sh -c
  'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" && shift && exec "$@"' sh "$read_only")
program_folder=$read_only choose_colour read-only "${on_read_only[@]}" "$read_only/sorbel"
[ -e "$read_only/color.ini" ] && fail "read-only: the program saved onto a read-only mount"
check_file read-only "$work/read-only/config/sorbel/color.ini"
shown_again read-only "${on_read_only[@]}" "$read_only/sorbel"
passed=$((passed + 1))

echo "$passed passed, 0 failed"
