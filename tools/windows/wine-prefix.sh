#!/usr/bin/env bash
# Makes a Wine prefix fit to run the Windows build of the calculator under an
# X server of its own (Xvfb), for tests and for looking at it:
#
#   tools/windows/wine-prefix.sh [PREFIX]     (default: $WINEPREFIX, else ~/.wine)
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
# The prefix is made first when it does not exist yet. Run it again at will.
set -euo pipefail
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
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null
wineserver --wait
