# The Windows program as a user meets it, under Wine: sourced by wine-tests.sh,
# whose X server, Wine prefix and helpers (fail, step, wait_for, $run, $work,
# $zip, $setup, $shots, $build, $version) it uses. Screenshots are left in
# $shots to be looked at. The installer's part is wine-installer.sh.

# What Windows screen readers read of the program's windows, through UI
# Automation: "name<TAB>description<TAB>left top width height" per element.
uia() { "$run" "$build/tests/windows/uia_names.exe" 2>/dev/null | tr -d '\r'; }
shows() { uia | cut -f1 | grep -qxF -- "$1"; }
box_of() {  # box_of NAME: "left top width height" of the element named NAME
  uia | awk -F'\t' -v name="$1" '$1 == name { print $3; exit }'
}
click_on() {  # click_on NAME: a left click in the middle of the element named NAME
  local box
  box=$(box_of "$1")
  [ -n "$box" ] || fail "no element named «$1» on screen"
  set -- $box
  xdotool mousemove $(($1 + $3 / 2)) $(($2 + $4 / 2)) click 1
}
windows_of() { { xdotool search --onlyvisible --class "$1" 2>/dev/null || true; } | wc -l; }
more_windows_than() { [ "$(windows_of sorbel.exe)" -gt "$1" ]; }
title_is_not() { [ "$(uia | cut -f1 | grep -m1 '現在時間')" != "$1" ]; }
windows_are() { [ "$(windows_of sorbel.exe)" -eq "$1" ]; }
# cmd writes to a pipe in the console's code page, which has no Japanese,
# unless told to write UTF-16 (/u).
windows_path() { wine cmd /u /c echo "$1" | iconv -f UTF-16LE -t UTF-8 | tr -d '\r'; }
unix_path() { winepath -u "$(windows_path "$1")" 2>/dev/null; }
# The colour on screen of the value display's ground, as #RRGGBB: 30 pixels
# below the File menu's title, 20 in from the window's right edge, clear of
# the display's text (at its left) and border.
value_display_ground() {
  local window menu
  window=$(uia | awk -F'\t' '$1 ~ /現在時間/ { print $3; exit }')
  menu=$(box_of "ﾌｧｲﾙ(F)")
  [ -n "$window" ] && [ -n "$menu" ] || fail "no calculator on screen to look at"
  set -- $window $menu
  import -window root -crop "1x1+$(($1 + $3 - 20))+$(($6 + $8 + 30))" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -1
}

# start_program LABEL FOLDER: FOLDER/sorbel.exe started as a user does, and on
# screen; its output in $work/LABEL.log, its process $program_pid.
start_program() {
  local shown
  shown=$(windows_of sorbel.exe)
  (cd "$2" && exec wine sorbel.exe >"$work/$1.log" 2>&1) &
  program_pid=$!
  wait_for 600 more_windows_than "$shown" || fail "$1: no calculator on screen: $(tail -3 "$work/$1.log")"
  wait_for 600 shows "＝" || fail "$1: no calculator on screen: $(tail -3 "$work/$1.log")"
  sleep 1
}
# Every running calculator ended, as Task Manager ends it.
stop_programs() {
  local try
  for try in 1 2 3; do
    wine taskkill /f /im sorbel.exe >>"$work/taskkill.log" 2>&1 || true
    wait_for 50 windows_are 0 && return 0
  done
  fail "a calculator did not end: $(tail -3 "$work/taskkill.log" | tr -d '\r'); windows: $(windows_of sorbel.exe)"
}

# use_program LABEL FOLDER FILE [SWATCH COLOUR]: starts FOLDER/sorbel.exe as a user does and
# leaves a screenshot; sees the title's clock tick; opens and closes the File menu with clicks on its title;
# types «12+45=» and reads «Answer =  57» back as a screen reader does, then
# «1+2» with Return and «2+2» on the keypad with its Enter; opens the colour window from the Option menu by keyboard, clicks the
# window-background swatch and accepts the chooser's starting colour (the main
# window's background) with Return, or clicks the swatch named SWATCH and
# types COLOUR (#RRGGBB) into the chooser's HTML box. The program ends once a
# colour file appears at FILE.
use_program() {
  local label=$1 folder=$2 file=$3 swatch=${4:-画面 背景色} colour=${5:-} shown
  start_program "$label" "$folder"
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
  wait_for 200 shows "$swatch" || fail "$label: Option > the colour command opened no colour window"
  import -window root "$shots/$label-colour-window.png"
  click_on "$swatch"
  wait_for 200 shows "色を選択" || fail "$label: a click on the swatch opened no colour chooser"
  if [ -n "$colour" ]; then
    xdotool key alt+h ctrl+a
    xdotool type "$colour"
  fi
  import -window root "$shots/$label-chooser.png"
  xdotool key Return
  wait_for 200 test -e "$file" || fail "$label: no $file was written"
  stop_programs
}

# The file holds fifteen CR LF lines, the chosen (window-background) slot 13 the
# main window's designed background 0x808000, or slot SLOT VALUE.
check_colour_file() {  # check_colour_file LABEL FILE [SLOT VALUE]
  local slot=${3:-13} value=${4:-8421376}
  [ "$(tr -cd '\r' <"$2" | wc -c)" -eq 15 ] && [ "$(wc -l <"$2")" -eq 15 ] ||
    fail "$1: $2 does not hold fifteen CR LF lines: $(od -c "$2" | head -3)"
  [ "$(sed -n "${slot}p" "$2" | tr -d '\r')" = " $value" ] || fail "$1: slot $slot of $2 is '$(sed -n "${slot}p" "$2")'"
}

appdata=$(unix_path '%APPDATA%')
profile=$(windows_path '%USERPROFILE%')
[ -d "$appdata" ] || fail "no %APPDATA% folder in the Wine prefix ($appdata)"
[ "$profile" = 'C:\users\山田 太郎' ] || fail "the Wine user's profile is $profile, not C:\\users\\山田 太郎"
# Unpacked where such a user unpacks things: in the profile, in a folder of a
# Japanese name with spaces.
downloads="$(unix_path '%USERPROFILE%')/ダウンロード/Sorbel 電卓 (ポータブル版)"

step "The unpacked zip, in «${downloads#"$WINEPREFIX/"}»: Japanese drawn, «12+45=», the colour saved beside sorbel.exe"
mkdir -p "$downloads"
unzip -q "$zip" -d "$downloads"
portable=$downloads/sorbel-$version
use_program portable "$portable" "$portable/color.ini"
check_colour_file portable "$portable/color.ini"
[ -e "$appdata/sorbel/color.ini" ] && fail "portable: the unpacked program saved under %APPDATA% too"
echo "passed; screenshots in $shots/portable-*.png"

# A folder the user cannot write, as Program Files or a shared folder is:
# here a read-only mount (root, as the tests run, may write any folder whose
# permissions forbid it).
step "The unpacked zip in a folder that cannot be written: the colour saved under %APPDATA%, read back from there"
protected="$(unix_path '%USERPROFILE%')/共有 フォルダー/sorbel-$version"
mkdir -p "$protected"
cp -a "$portable/." "$protected/"
rm -f "$protected/color.ini" "$protected/color.ini.lock"
mount --bind "$protected" "$protected"
mounted=$protected  # unmounted on exit (wine-tests.sh)
mount -o remount,bind,ro "$protected"
touch "$protected/probe" 2>/dev/null && fail "protected: $protected can be written"
# The value display's ground, designed #00C0C0, chosen #123456 (0x563412).
use_program protected "$protected" "$appdata/sorbel/color.ini" "計算値の表示 背景色" "#123456"
check_colour_file protected "$appdata/sorbel/color.ini" 2 5649426
# What was saved comes back.
start_program protected-again "$protected"
import -window root "$shots/protected-next-start.png"
ground=$(value_display_ground)
[ "$ground" = "#123456" ] || fail "protected: at the next start the value display is $ground, not the saved #123456"
stop_programs
umount "$protected"
mounted=
rm -rf "$appdata/sorbel"
echo "passed; screenshots in $shots/protected-*.png"

. tools/windows/wine-installer.sh
