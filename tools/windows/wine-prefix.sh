#!/usr/bin/env bash
# Makes a Wine prefix fit to run the Windows build of the calculator under an
# X server of its own (Xvfb), for tests and for looking at it:
#
#   tools/windows/wine-prefix.sh [--japanese-messages] [PREFIX]
#                                             (default: $WINEPREFIX, else ~/.wine)
#
# - Japanese fonts: Wine brings none, and Windows programs see only fonts
#   registered in their prefix (Qt's DirectWrite font list reads just those).
#   Debian's IPA Gothic faces (fonts-ipafont-gothic, installed when missing)
#   are linked into the prefix's Windows\Fonts and registered; the program
#   finds neither "ＭＳ Ｐゴシック" nor Windows' own Japanese faces there and
#   names the IPA faces, as on Linux. Window titles are set in IPA P Gothic,
#   as a Japanese Windows sets them in its Japanese UI face: Wine's own
#   (Tahoma) has no Japanese, and Wine does not reach a linked face when it
#   draws a title, so "電卓" and the title clock would show as boxes.
# - Window frames drawn by Wine as Windows draws them (title bar, minimise,
#   maximise and close as the window asks), not left to an X window manager,
#   so that none is needed and the frame is Windows' own.
# - Windows 11 where this Wine offers it (Debian 13's Wine 10 does), else Windows 10:
#   Qt 6.8 supports nothing older, and a new prefix of Debian 12's Wine 8
#   says Windows 7. Programs without a manifest are told Windows 8 at most
#   whatever the prefix says, as Windows itself tells them.
# - The user is the Unix user, or USER when set: `USER='山田 太郎'` makes a
#   prefix whose user and profile folder (C:\users\山田 太郎) are so named.
# The prefix is made first when it does not exist yet. Run it again at will.
set -euo pipefail
japanese_messages=
if [ "${1:-}" = --japanese-messages ]; then japanese_messages=1; shift; fi
prefix=${1:-${WINEPREFIX:-$HOME/.wine}}
fonts_key='HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts'
fonts=("IPAGothic:/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"
       "IPAPGothic:/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf")

missing=()
for p in wine wine64 fonts-ipafont-gothic; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

export WINEPREFIX=$prefix WINEDEBUG=-all
if ! [ -e "$prefix/system.reg" ]; then
  # Without the .NET and HTML engines Wine would offer to download.
  DISPLAY= WINEDLLOVERRIDES='mscoree,mshtml=' wineboot --init >/dev/null 2>&1
  # Until the new prefix is settled Wine rewrites its list of fonts, and
  # would drop the entries below.
  wineserver --wait
fi
mkdir -p "$prefix/drive_c/windows/Fonts"
# Registered under names of their own: Wine drops an entry named as it names
# the fonts it registers itself.
for font in "${fonts[@]}"; do
  family=${font%%:*} file=${font#*:}
  ln -sf "$(readlink -f "$file")" "$prefix/drive_c/windows/Fonts/$(basename "$file")"
  wine reg add "$fonts_key" /v "$family, for Sorbel (TrueType)" /t REG_SZ /d "$(basename "$file")" /f >/dev/null
done
# logfont HEIGHT: a LOGFONTW in IPA P Gothic (regular, default character
# set), as the hexadecimal bytes the registry keeps; HEIGHT as Wine's own.
logfont() {
  local bytes
  bytes=$(printf '%02x000000' "$1")000000000000000000000000  # height, width, escapement, orientation
  bytes+=900100000000000100000000                              # weight 400, italic .. pitch; charset 1
  bytes+=$(printf IPAPGothic | iconv -t UTF-16LE | od -An -tx1 | tr -d ' \n')
  while [ ${#bytes} -lt 184 ]; do bytes+=00; done           # the face name's 32 characters
  echo "$bytes"
}
metrics='HKCU\Control Panel\Desktop\WindowMetrics'
# Titles only: Qt takes the desktop's font for its widgets from the others.
wine reg add "$metrics" /v CaptionFont /t REG_BINARY /d "$(logfont 10)" /f >/dev/null
wine reg add "$metrics" /v SmCaptionFont /t REG_BINARY /d "$(logfont 8)" /f >/dev/null
# Message boxes (an installer's questions) with --japanese-messages, as a
# Japanese Windows draws them in its Japanese UI face: Wine's Tahoma has no
# Japanese, and Wine 10 does not reach a face linked to it. Qt then takes its
# widgets' default font from it as well, as on a Japanese Windows.
if [ -n "$japanese_messages" ]; then
  wine reg add "$metrics" /v MessageFont /t REG_BINARY /d "$(logfont 12)" /f >/dev/null
fi
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null
# winecfg /v says the version on its standard error.
windows_version() { wine winecfg /v 2>&1 | tr -d '\r' | grep -x 'win[0-9a-z]*' | tail -1; }
for version in win11 win10; do
  wine winecfg /v "$version" >/dev/null 2>&1 || true
  [ "$(windows_version)" = "$version" ] && break
done
case $(windows_version) in
  win11 | win10) ;;
  *) echo "FAIL: this Wine ($(wine --version)) takes neither win11 nor win10: $(windows_version)" >&2; exit 1 ;;
esac
wineserver --wait
