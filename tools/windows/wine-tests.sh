#!/usr/bin/env bash
# The Windows build of build.sh tested under Wine, inside the root of
# `in-root.sh --wine` (tools/windows/test.sh runs it there), on an X server of
# its own, in a Wine prefix of its own:
#   1. every test of the Windows build through CTest (the engine's, the colour
#      file's and the windows' tests as .exe);
#   2. the Windows sorbel-keys against a Linux build of it, on a few thousand
#      random key sequences and the hand-picked ones of
#      tests/windows/key_sequences.txt: the same bytes;
#   3. the colour file reader of both on the fuzz corpus: the same tables;
#   4. the unpacked zip as a user runs it, in a folder of a Japanese name with
#      spaces: drawn in Japanese, «12+45=» typed, a colour chosen and saved
#      beside sorbel.exe; the same from a folder the user cannot write, saved
#      under %APPDATA% and read back from there (wine-user.sh);
#   5. the installer and the uninstaller, silently and interactively, over a
#      running calculator and an older version, and the installed program
#      saving under %APPDATA% (wine-installer.sh).
# Wine runs as the user «山田 太郎», whose profile is C:\users\山田 太郎, in a
# prefix that says Windows 11 (or 10, wine-prefix.sh).
# Arguments name the parts to run (ctest, keys, colours, user), all by default.
# SORBEL_KEYS_SEED picks the random sequences (default: today's date, printed);
# SORBEL_CTEST_ARGS adds to CTest's arguments (-R toolkit_test -V, say).
set -euo pipefail
parts=" ${*:-ctest keys colours user} "
want() { [[ $parts == *" $1 "* ]]; }
build=/out/build
shots=/out/screenshots
version=$(sed -n 's/^project(Sorbel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
zip=$build/packages/sorbel-$version-windows-x86_64.zip
setup=$build/packages/sorbel-$version-windows-x86_64-setup.exe
run=$PWD/tools/windows/wine-run.sh
work=$(mktemp -d)
mkdir -p "$shots"

fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "== $*"; }
wait_for() {  # wait_for TENTHS COMMAND...: true once COMMAND is, within TENTHS/10 s
  local i
  for ((i = 0; i < $1; i++)); do "${@:2}" && return 0; sleep 0.1; done
  return 1
}

# An X server of its own, on a free display.
# -noreset: the root window keeps what wine-run.sh sets on it while no program runs.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
mounted=  # a folder mounted read-only by a test
trap 'wineserver -k 2>/dev/null || true; kill $xvfb 2>/dev/null || true; [ -z "$mounted" ] || umount -l "$mounted"
  rm -rf "$work"' EXIT
wait_for 100 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(cat "$work/display")

# Wine takes its language from the Unix locale, and can name files in
# Japanese (the user's profile) only in a locale that exists: the installer
# is run in Japanese, two tests in German.
for language in ja_JP de_DE; do
  locale -a 2>/dev/null | grep -qix "$language.utf-\?8" || localedef -i "$language" -f UTF-8 "$language.UTF-8"
done

export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
# A user name, and so a profile path, in Japanese with a space, as many have.
export USER='山田 太郎' LOGNAME='山田 太郎'
tools/windows/wine-prefix.sh "$WINEPREFIX"
# What every program of the tests runs on.
windows=$(wine cmd /c ver 2>/dev/null | tr -d '\r' | grep -o '[0-9][0-9.]*' | head -1)
echo "Wine $(wine --version), prefix: $(wine winecfg /v 2>&1 | tr -d '\r' | grep -x 'win[0-9a-z]*') ($windows), user $USER"
[ "${windows%%.*}" -ge 10 ] || fail "the prefix says Windows $windows, not 10 or 11"
# Qt Test writes to the debugger rather than to a console it was not started
# from, unless told otherwise.
wine reg add 'HKCU\Environment' /v QT_FORCE_STDERR_LOGGING /d 1 /f >/dev/null
wineserver -w
# Kept running between programs: each then starts in a second, not five
# (wine-run.sh keeps it so when a test needs it started anew).
wineserver -p
export SORBEL_WINE_KEEP_SERVER=1

if want ctest; then
  step "The Windows build's tests (CTest, under Wine)"
  start=$SECONDS
  ctest --test-dir "$build" --output-on-failure --no-tests=error ${SORBEL_CTEST_ARGS:-}
  echo "CTest under Wine took $((SECONDS - start)) s"
fi

if want keys || want colours; then
  step "A Linux build of sorbel-keys and the colour file reader to compare with"
  cmake -S . -B /out/linux -G Ninja -DCMAKE_BUILD_TYPE=Release -DSORBEL_GUI=OFF -DSORBEL_BENCH=OFF >/dev/null
  cmake --build /out/linux --target sorbel-keys random_key_sequences color_tables >/dev/null
fi

if want keys; then
  step "sorbel-keys: Windows against Linux"
  seed=${SORBEL_KEYS_SEED:-$(date +%Y%m%d)}
  count=3000
  grep -v '^#' tests/windows/key_sequences.txt >"$work/sequences"
  /out/linux/tests/windows/random_key_sequences "$count" "$seed" >>"$work/sequences"
  /out/linux/tools/sorbel-keys --each-line --trace <"$work/sequences" >"$work/linux.jsonl"
  "$run" "$build/tools/sorbel-keys.exe" --each-line --trace <"$work/sequences" >"$work/windows.jsonl"
  if ! cmp -s "$work/linux.jsonl" "$work/windows.jsonl"; then
    mkdir -p /out/keys-mismatch
    cp "$work/sequences" "$work/linux.jsonl" "$work/windows.jsonl" /out/keys-mismatch/
    diff "$work/linux.jsonl" "$work/windows.jsonl" | head -6 >&2
    fail "sorbel-keys.exe differs from the Linux sorbel-keys (seed $seed): the sequences and both outputs are in keys-mismatch/ of the output folder"
  fi
  echo "$(wc -l <"$work/sequences") sequences (seed $seed), $(wc -l <"$work/linux.jsonl") lines: the same bytes"
  # Written with CR LF, as a key script made on Windows is, the sequences read
  # as they do with LF, on both systems; so do a CR LF file's words handed
  # over as arguments, the CR on a line's last key or a word of its own.
  sed 's/$/\r/' "$work/sequences" >"$work/sequences-crlf"
  /out/linux/tools/sorbel-keys --each-line --trace <"$work/sequences-crlf" >"$work/linux-crlf.jsonl"
  "$run" "$build/tools/sorbel-keys.exe" --each-line --trace <"$work/sequences-crlf" >"$work/windows-crlf.jsonl"
  /out/linux/tools/sorbel-keys --trace 1 2 + 4 5 = >"$work/linux-words.jsonl"
  /out/linux/tools/sorbel-keys --trace $(printf '1 2 + \r\n4 5 =\r\n') >"$work/linux-words-crlf.jsonl"
  "$run" "$build/tools/sorbel-keys.exe" --trace $(printf '1 2 + \r\n4 5 =\r\n') >"$work/windows-words-crlf.jsonl"
  for pair in linux:linux-crlf linux:windows-crlf linux-words:linux-words-crlf linux-words:windows-words-crlf; do
    if ! cmp -s "$work/${pair%%:*}.jsonl" "$work/${pair#*:}.jsonl"; then
      diff "$work/${pair%%:*}.jsonl" "$work/${pair#*:}.jsonl" | head -6 >&2
      fail "sorbel-keys read CR LF keys otherwise than LF ones (${pair#*:} against ${pair%%:*})"
    fi
  done
  echo "the same with CR LF line ends, on standard input and as arguments"
  # Keys on the command line, full-width: the program's manifest makes its
  # narrow strings UTF-8, whatever the system's code page.
  keys=(1 ＋ 2 × 3 ＝)
  linux_line=$(/out/linux/tools/sorbel-keys "${keys[@]}")
  windows_line=$("$run" "$build/tools/sorbel-keys.exe" "${keys[@]}")
  [ "$windows_line" = "$linux_line" ] || fail "sorbel-keys.exe ${keys[*]}: $windows_line, not $linux_line"
  echo "sorbel-keys.exe ${keys[*]}: the same line"
fi

if want colours; then
  step "The colour file reader: Windows against Linux, on the fuzz corpus"
  mapfile -t corpus < <(find tests/fuzz/colors/seeds tests/fuzz/colors/found -type f | sort)
  /out/linux/tests/windows/color_tables "${corpus[@]}" >"$work/linux-colors"
  # Its lines end in CR LF, as Windows' text output does.
  "$run" "$build/tests/windows/color_tables.exe" "${corpus[@]}" | tr -d '\r' >"$work/windows-colors"
  cmp -s "$work/linux-colors" "$work/windows-colors" ||
    fail "the colour tables differ: $(diff "$work/linux-colors" "$work/windows-colors" | head -4)"
  echo "${#corpus[@]} files: the same tables"
fi

if want user; then
  . tools/windows/wine-user.sh
fi
