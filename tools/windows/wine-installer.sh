# The installer and the uninstaller as Windows users and deployment tools run
# them, under Wine: sourced by wine-user.sh, whose helpers it uses. Over a
# running calculator (one, two, or sorbel-keys.exe) neither changes anything:
# silently they end with exit code 3, interactively they ask for it to be
# closed (Japanese and English, screenshots in $shots/*-running-*.png), with
# Cancel ending the same way and Retry going on once it is closed. An upgrade
# from an older version made here replaces every file; the installed program
# saves under %APPDATA%; the uninstaller removes all the install but the
# user's colours.

readonly in_use=3
# The installers' questions are message boxes: drawn, from here on, in a
# face with Japanese (wine-prefix.sh --japanese-messages), on a new server.
wineserver -k
tools/windows/wine-prefix.sh --japanese-messages "$WINEPREFIX"
wineserver -p
install_dir='%LOCALAPPDATA%\Programs\Sorbel'
installed=$(unix_path "$install_dir")
start_menu="$appdata/Microsoft/Windows/Start Menu/Programs"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Sorbel'

# An older version to upgrade from, as the previous release was: every file
# of the program folder different (marked at its end, which leaves programs
# and libraries as they run), with the style plugin it used to ship, packaged
# by the same script as version 0.8.
step "An older version (0.8) to upgrade from"
old=$work/old
mkdir -p "$old/zip" "$old/packages"
unzip -q "$zip" -d "$old/zip"
old_program=$old/zip/sorbel-$version
find "$old_program" -type f -exec sh -c 'printf "\r\n; older version\r\n" >>"$1"' sh {} \;
mkdir "$old_program/styles"
cp "$SORBEL_WINDOWS_QT/plugins/styles/qmodernwindowsstyle.dll" "$old_program/styles/"
cmake -DBUILD_DIR="$build" -DOUT_DIR="$old/packages" -DVERSION=0.8 -DVERSION4=0.8.0.0 \
  -DICON="$build/packaging/windows/sorbel.ico" -DNSI="$PWD/packaging/windows/sorbel.nsi" \
  -DZIP="$(command -v zip)" -DMAKENSIS="$(command -v makensis)" -DPROGRAM_FOLDER="$old_program" \
  -P packaging/windows/make_packages.cmake >"$old/make.log" 2>&1 || fail "the older installer: $(grep -v "^ *$" "$old/make.log" | tail -3)"
old_setup=$old/packages/sorbel-0.8-windows-x86_64-setup.exe
new_program=$work/new/sorbel-$version
mkdir -p "$work/new"
unzip -q "$zip" -d "$work/new"

exit_code() { local code=0; "$@" >>"$work/installers.log" 2>&1 || code=$?; echo "$code"; }
display_version() {
  { wine reg query "$uninstall_key" /v DisplayVersion 2>/dev/null || true; } | tr -d '\r' |
    awk '$1 == "DisplayVersion" { print $3 }'
}
# Everything of the install a run may change: its files, byte for byte, its
# registry entries and its Start menu entry.
install_state() {
  (cd "$installed" 2>/dev/null && find . -type f -print0 | sort -z | xargs -0 -r sha256sum) || true
  { wine reg query 'HKCU\Software\Sorbel' /s 2>/dev/null || true; } | tr -d '\r'
  { wine reg query "$uninstall_key" /s 2>/dev/null || true; } | tr -d '\r'
  ls -l "$start_menu/Sorbel電卓.lnk" 2>/dev/null || true
}
unchanged_since() {  # unchanged_since STATE LABEL
  [ "$(install_state)" = "$1" ] || fail "$2: the install changed: $(diff <(echo "$1") <(install_state) | head -5)"
}
# Every file of the install is the new version's, and nothing else is there.
is_new_install() {  # is_new_install LABEL
  diff -r --exclude=uninstall.exe "$new_program" "$installed" >"$work/diff" ||
    fail "$1: the install is not the new version's: $(head -5 "$work/diff")"
  [ -f "$installed/uninstall.exe" ] || fail "$1: no uninstaller"
  [ "$(display_version)" = "$version" ] || fail "$1: Apps & features lists version $(display_version)"
  [ -f "$start_menu/Sorbel電卓.lnk" ] || fail "$1: no Start menu entry «Sorbel電卓»"
}

# The installer's and the uninstaller's windows, by the title they show in
# each language, and the question they ask.
setup_title() { [ "$1" = ja ] && echo "Sorbel電卓 セットアップ" || echo "Sorbel電卓 Setup"; }
uninstall_title() { [ "$1" = ja ] && echo "Sorbel電卓 アンインストール" || echo "Sorbel電卓 Uninstall"; }
# The windows of title TITLE (NSIS's Japanese one ends in a space). xdotool
# matches a title's Japanese as the X server keeps it, not as UTF-8, so the
# titles are compared here.
windows_titled() {
  local id
  for id in $(xdotool search --onlyvisible --name '^Sorbel' 2>/dev/null || true); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null | sed 's/ *$//')" = "$1" ] && echo "$id"
  done
  return 0
}
windows_named() { windows_titled "$1" | wc -l; }
at_least_named() { [ "$(windows_named "$2")" -ge "$1" ]; }
# focus TITLE: the keyboard to the smallest window of that title (the
# question, while one shows; else the installer's own window).
focus() {
  local id best= area smallest= WINDOW X Y WIDTH HEIGHT SCREEN
  for id in $(windows_titled "$1"); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    area=$((WIDTH * HEIGHT))
    if [ -z "$smallest" ] || [ "$area" -lt "$smallest" ]; then smallest=$area best=$id; fi
  done
  [ -n "$best" ] || fail "no window «$1» to type into"
  xdotool windowfocus --sync "$best" 2>/dev/null || xdotool windowfocus "$best"
  sleep 0.3
}
answer() { focus "$1"; xdotool key "$2"; }  # answer TITLE KEY
# Wine speaks the language of the Unix locale, which must exist (wine-tests.sh
# makes ja_JP.UTF-8): a missing one leaves Wine unable to name files in
# Japanese.
locale_of() { [ "$1" = ja ] && echo ja_JP.UTF-8 || echo C.UTF-8; }
# ask LANGUAGE TITLE SHOT: once the window TITLE shows, its default button
# (Install, Uninstall) pressed, and the question that follows, a second window
# of that title, photographed as SHOT.
ask() {
  wait_for 300 at_least_named 1 "$2" || fail "no window «$2»"
  sleep 1
  answer "$2" Return
  wait_for 300 at_least_named 2 "$2" || fail "«$2»: no question while Sorbel電卓 runs"
  sleep 1
  import -window root "$shots/$3.png"
}
# The copy the uninstaller runs from, once the uninstaller has handed over.
uninstaller_copy_runs() { grep -qa 'Au[_]\.exe' /proc/[0-9]*/cmdline 2>/dev/null; }
# The uninstaller run in place (_?=), as a deployment tool runs it to wait for
# it and read its exit code: otherwise it hands over to a copy of itself and
# ends at once. From a batch file, which gives cmd the paths as they are.
printf '@"%%LOCALAPPDATA%%\\Programs\\Sorbel\\uninstall.exe" /S _?=%%LOCALAPPDATA%%\\Programs\\Sorbel\r\n@exit /b %%errorlevel%%\r\n' \
  >"$work/uninstall-in-place.cmd"
uninstall_in_place() { wine cmd /c "$(winepath -w "$work/uninstall-in-place.cmd")"; }

step "The older version installed, then the new one over it while it runs: nothing changes"
[ "$(exit_code wine "$old_setup" /S)" = 0 ] || fail "the older installer failed"
[ "$(display_version)" = 0.8 ] || fail "the older install lists version $(display_version)"
[ -f "$installed/styles/qmodernwindowsstyle.dll" ] || fail "the older install has no style plugin"
start_program old-one "$installed"
first_pid=$program_pid
start_program old-two "$installed"
before=$(install_state)
code=$(exit_code wine "$setup" /S)
[ "$code" = "$in_use" ] || fail "setup.exe /S over two running calculators exited $code, not $in_use"
unchanged_since "$before" "setup.exe /S over two running calculators"
echo "setup.exe /S over two running calculators: exit code $code, nothing changed"
# One closed, one still open.
kill "$first_pid"
wait_for 100 windows_are 1 || fail "one of the two calculators did not end"
code=$(exit_code wine "$setup" /S)
[ "$code" = "$in_use" ] || fail "setup.exe /S over the one still running exited $code, not $in_use"
unchanged_since "$before" "setup.exe /S over one running calculator"
echo "setup.exe /S over the one still running: exit code $code, nothing changed"
for language in ja en; do
  LC_ALL=$(locale_of $language) wine "$setup" >>"$work/installers.log" 2>&1 &
  setup_pid=$!
  ask $language "$(setup_title $language)" "installer-running-$language"
  answer "$(setup_title $language)" Escape
  code=0
  wait "$setup_pid" || code=$?
  [ "$code" = "$in_use" ] || fail "the installer ($language), answered Cancel, exited $code, not $in_use"
  unchanged_since "$before" "the installer ($language) answered Cancel"
  echo "the installer ($language) over a running calculator, Cancel: exit code $code, nothing changed"
done
stop_programs

step "The new version over the older one, closed: every file the new one's"
code=$(exit_code wine "$setup" /S)
[ "$code" = 0 ] || fail "setup.exe /S over the closed older version exited $code"
is_new_install "setup.exe /S over the older version"
[ -e "$installed/styles" ] && fail "the upgrade left the older version's styles folder"
echo "passed: exit code 0, every file the new version's, no style plugin"

step "The older version again, then the new one interactively: Retry once it is closed"
[ "$(exit_code wine "$old_setup" /S)" = 0 ] || fail "the older installer failed over the newer version"
start_program old "$installed"
before=$(install_state)
LC_ALL=$(locale_of ja) wine "$setup" >>"$work/installers.log" 2>&1 &
setup_pid=$!
ask ja "$(setup_title ja)" "installer-running-retry"
stop_programs
unchanged_since "$before" "the installer asking, Sorbel電卓 closed"
# Its process gone too, and with it the mark it held.
sleep 2
answer "$(setup_title ja)" Return
if ! wait_for 100 eval '[ "$(windows_named "$(setup_title ja)")" -eq 1 ]'; then
  import -window root "$shots/installer-retry-failed.png"
  fail "the installer asks again after Retry, Sorbel電卓 closed"
fi
# The last page, once the install is done, starts the installed calculator
# when it closes, as ticked.
# (Each look at the registry takes a second.)
if ! wait_for 60 eval '[ "$(display_version)" = "$version" ]'; then
  import -window root "$shots/installer-retry-failed.png"
  fail "the installer, Retry once closed, installed nothing"
fi
sleep 2
import -window root "$shots/installer-finished.png"
answer "$(setup_title ja)" Return
code=0
wait "$setup_pid" || code=$?
[ "$code" = 0 ] || fail "the installer, Retry once closed, exited $code"
is_new_install "the installer, Retry once closed"
wait_for 600 shows "＝" || fail "the installer's last page did not start Sorbel電卓"
stop_programs
echo "passed: exit code 0, every file the new version's, the calculator started from the last page"

step "sorbel-keys.exe running from the install: the installer changes nothing"
mkfifo "$work/keys-input"
(cd "$installed" && exec wine sorbel-keys.exe <"$work/keys-input" >"$work/keys.log" 2>&1) &
keys_pid=$!
exec 7>"$work/keys-input"
wait_for 100 grep -qa 'sorbel-keys[.]exe' /proc/[0-9]*/cmdline || fail "sorbel-keys.exe did not start"
sleep 1
before=$(install_state)
code=$(exit_code wine "$setup" /S)
exec 7>&-
wait "$keys_pid" || true
[ "$code" = "$in_use" ] || fail "setup.exe /S while sorbel-keys.exe runs exited $code, not $in_use"
unchanged_since "$before" "setup.exe /S while sorbel-keys.exe runs"
echo "passed: exit code $code, nothing changed"

step "The installed program: colours under %APPDATA%"
use_program installed "$installed" "$appdata/sorbel/color.ini"
check_colour_file installed "$appdata/sorbel/color.ini"
[ -e "$installed/color.ini" ] && fail "installed: the installed program saved beside itself"
echo "passed; screenshots in $shots/installed-*.png"

step "The uninstaller while Sorbel電卓 runs: nothing removed"
start_program installed-one "$installed"
start_program installed-two "$installed"
before=$(install_state)
code=$(exit_code uninstall_in_place)
[ "$code" = "$in_use" ] || fail "uninstall.exe /S _?= over two running calculators exited $code, not $in_use"
unchanged_since "$before" "uninstall.exe /S _?= over two running calculators"
echo "uninstall.exe /S _?= over two running calculators: exit code $code, nothing removed"
wine "$installed/uninstall.exe" /S
wait_for 100 uninstaller_copy_runs || true
wait_for 600 eval '! uninstaller_copy_runs' || fail "the uninstaller's copy did not end"
unchanged_since "$before" "uninstall.exe /S over two running calculators"
echo "uninstall.exe /S over two running calculators: nothing removed"
for language in ja en; do
  LC_ALL=$(locale_of $language) wine "$installed/uninstall.exe"
  ask $language "$(uninstall_title $language)" "uninstaller-running-$language"
  answer "$(uninstall_title $language)" Escape
  wait_for 600 eval '! uninstaller_copy_runs' || fail "the uninstaller ($language) did not end at Cancel"
  unchanged_since "$before" "the uninstaller ($language) answered Cancel"
  echo "the uninstaller ($language) over a running calculator, Cancel: nothing removed"
done

step "The uninstaller, Retry once Sorbel電卓 is closed: all of the install removed, the colours kept"
LC_ALL=$(locale_of en) wine "$installed/uninstall.exe"
ask en "$(uninstall_title en)" "uninstaller-running-retry"
stop_programs
unchanged_since "$before" "the uninstaller asking, Sorbel電卓 closed"
sleep 2
answer "$(uninstall_title en)" Return
wait_for 600 test ! -e "$installed" || fail "the uninstaller left $installed: $(ls "$installed")"
sleep 1
import -window root "$shots/uninstaller-finished.png"
answer "$(uninstall_title en)" Return
wait_for 600 eval '! uninstaller_copy_runs' || fail "the uninstaller did not end"
[ -e "$start_menu/Sorbel電卓.lnk" ] && fail "the uninstaller left the Start menu entry"
wine reg query 'HKCU\Software\Sorbel' >/dev/null 2>&1 && fail "the uninstaller left HKCU\\Software\\Sorbel"
wine reg query "$uninstall_key" >/dev/null 2>&1 && fail "the uninstaller left its entry in Apps & features"
check_colour_file "after uninstalling" "$appdata/sorbel/color.ini"
echo "passed"

step "Installed and removed silently, closed: exit code 0 both"
[ "$(exit_code wine "$setup" /S)" = 0 ] || fail "setup.exe /S failed"
is_new_install "setup.exe /S"
code=$(exit_code uninstall_in_place)
[ "$code" = 0 ] || fail "uninstall.exe /S _?= exited $code"
# Run in place it cannot remove itself, nor so its folder: the caller does.
[ "$(cd "$installed" && find . -type f)" = ./uninstall.exe ] ||
  fail "uninstall.exe /S _?= left more than itself: $(cd "$installed" && find . -type f | head -5)"
rm -rf "$installed"
wine reg query "$uninstall_key" >/dev/null 2>&1 && fail "uninstall.exe /S _?= left its entry in Apps & features"
echo "passed"
