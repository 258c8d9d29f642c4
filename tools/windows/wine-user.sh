# The Windows program as a user meets it, under Wine: sourced by wine-tests.sh,
# whose X server, Wine prefix and helpers (fail, step, wait_for, $run, $work,
# $zip, $setup, $shots) it uses. Screenshots are left in $shots to be looked at.

# What Windows screen readers read of the program's windows, through UI
# Automation: "name<TAB>description<TAB>left top width height" per element.
uia() { "$run" "$build/tests/windows/uia_names.exe" 2>/dev/null | tr -d '\r'; }
shows() { uia | cut -f1 | grep -qxF -- "$1"; }
click_on() {  # click_on NAME: a left click in the middle of the element named NAME
  local box
  box=$(uia | awk -F'\t' -v name="$1" '$1 == name { print $3; exit }')
  [ -n "$box" ] || fail "no element named «$1» on screen"
  set -- $box
  xdotool mousemove $(($1 + $3 / 2)) $(($2 + $4 / 2)) click 1
}
windows_of() { xdotool search --onlyvisible --class "$1" 2>/dev/null | wc -l; }
more_windows_than() { [ "$(windows_of sorbel.exe)" -gt "$1" ]; }
title_is_not() { [ "$(uia | cut -f1 | grep -m1 '現在時間')" != "$1" ]; }
windows_are() { [ "$(windows_of sorbel.exe)" -eq "$1" ]; }
unix_path() { winepath -u "$(wine cmd /c echo "$1" | tr -d '\r')" 2>/dev/null; }

# use_program LABEL FOLDER FILE: starts FOLDER/sorbel.exe as a user does and
# leaves a screenshot; sees the title's clock tick; opens and closes the File menu with clicks on its title;
# types «12+45=» and reads «Answer =  57» back as a screen reader does, then
# «1+2» with Return and «2+2» on the keypad with its Enter; opens the colour window from the Option menu by keyboard, clicks the
# window-background swatch and accepts the chooser's starting colour (the main
# window's background) with Return. The program ends once a colour file appears
# at FILE.
use_program() {
  local label=$1 folder=$2 file=$3 shown
  (cd "$folder" && exec wine sorbel.exe >"$work/$label.log" 2>&1) &
  wait_for 600 shows "＝" || fail "$label: no calculator on screen: $(tail -3 "$work/$label.log")"
  sleep 1
  import -window root "$shots/$label-started.png"
  # The clock in the title ticks: the window's name, as read, moves on.
  local title
  title=$(uia | cut -f1 | grep -m1 '現在時間') || fail "$label: no clock in the window's title"
  wait_for 50 title_is_not "$title" || fail "$label: the title's clock stands still at «$title»"
  # A menu opened with a click on its title closes at a second click there,
  # and the keys go to the calculator again.
  shown=$(windows_of sorbel.exe)
  click_on "ﾌｧｲﾙ(F)"
  wait_for 100 more_windows_than "$shown" || fail "$label: a click on the File menu's title opened no menu"
  click_on "ﾌｧｲﾙ(F)"
  wait_for 100 windows_are "$shown" || fail "$label: a second click on its title left the File menu open"
  xdotool type --delay 100 '12+45='
  wait_for 100 shows "Answer =  57" || fail "$label: «12+45=» typed did not give «Answer =  57»"
  import -window root "$shots/$label-answer.png"
  # The key a sum is finished with: Return, and the numeric keypad's Enter.
  xdotool type --delay 100 '1+2'
  xdotool key Return
  wait_for 100 shows "Answer =  3" || fail "$label: «1+2» and Return did not give «Answer =  3»"
  xdotool key KP_2 KP_Add KP_2 KP_Enter
  wait_for 100 shows "Answer =  4" || fail "$label: «2+2» and Enter on the keypad did not give «Answer =  4»"

  shown=$(windows_of sorbel.exe)
  xdotool key alt+o
  wait_for 100 more_windows_than "$shown" || fail "$label: Alt+O opened no menu"
  xdotool key c
  wait_for 200 shows "画面 背景色" || fail "$label: Option > the colour command opened no colour window"
  import -window root "$shots/$label-colour-window.png"
  click_on "画面 背景色"
  wait_for 200 shows "色を選択" || fail "$label: a click on the swatch opened no colour chooser"
  import -window root "$shots/$label-chooser.png"
  xdotool key Return
  wait_for 200 test -e "$file" || fail "$label: no $file was written"
  wine taskkill /f /im sorbel.exe >/dev/null 2>&1 || true
  wait_for 100 windows_are 0 || fail "$label: the program did not end"
}

# The file holds fifteen CR LF lines, the chosen (window-background) slot 13 the
# main window's designed background 0x808000.
check_colour_file() {  # check_colour_file LABEL FILE
  [ "$(tr -cd '\r' <"$2" | wc -c)" -eq 15 ] && [ "$(wc -l <"$2")" -eq 15 ] ||
    fail "$1: $2 does not hold fifteen CR LF lines: $(od -c "$2" | head -3)"
  [ "$(sed -n 13p "$2" | tr -d '\r')" = " 8421376" ] || fail "$1: slot 13 of $2 is '$(sed -n 13p "$2")'"
}

appdata=$(unix_path '%APPDATA%')
[ -d "$appdata" ] || fail "no %APPDATA% folder in the Wine prefix ($appdata)"

step "The unpacked zip: Japanese drawn, «12+45=», the colour saved beside sorbel.exe"
mkdir "$work/unpacked"
unzip -q "$zip" -d "$work/unpacked"
portable=$work/unpacked/sorbel-$version
use_program portable "$portable" "$portable/color.ini"
check_colour_file portable "$portable/color.ini"
[ -e "$appdata/sorbel/color.ini" ] && fail "portable: the unpacked program saved under %APPDATA% too"
echo "passed; screenshots in $shots/portable-*.png"

step "The installer, silently: installed, colours under %APPDATA%, uninstalled"
wine "$setup" /S || fail "the installer failed"
installed=$(unix_path '%LOCALAPPDATA%\Programs\Sorbel')
start_menu="$appdata/Microsoft/Windows/Start Menu/Programs"
[ -x "$installed/sorbel.exe" ] || [ -f "$installed/sorbel.exe" ] || fail "the installer put no sorbel.exe in $installed"
[ -f "$start_menu/Sorbel電卓.lnk" ] || fail "the installer made no Start menu entry «Sorbel電卓»: $(ls "$start_menu")"
wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Sorbel' /v UninstallString >/dev/null 2>&1 ||
  fail "the installer listed no uninstaller in Apps & features"
use_program installed "$installed" "$appdata/sorbel/color.ini"
check_colour_file installed "$appdata/sorbel/color.ini"
[ -e "$installed/color.ini" ] && fail "installed: the installed program saved beside itself"

# The uninstaller copies itself away and runs from there: it is done once the
# folder it removes is gone.
wine "$installed/uninstall.exe" /S
wait_for 600 test ! -e "$installed" || fail "the uninstaller left $installed: $(ls "$installed")"
[ -e "$start_menu/Sorbel電卓.lnk" ] && fail "the uninstaller left the Start menu entry"
wine reg query 'HKCU\Software\Sorbel' >/dev/null 2>&1 && fail "the uninstaller left HKCU\\Software\\Sorbel"
wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Sorbel' >/dev/null 2>&1 &&
  fail "the uninstaller left its entry in Apps & features"
check_colour_file "after uninstalling" "$appdata/sorbel/color.ini"
echo "passed; screenshots in $shots/installed-*.png"
