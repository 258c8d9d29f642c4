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
#   names the IPA faces, as on Linux. Wine's own face for window titles
#   (Tahoma) is linked to IPA P Gothic for the characters it lacks, as
#   Windows links its interface faces to its Japanese ones, so that the
#   title clock's Japanese shows too.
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
wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' /v Tahoma \
  /t REG_MULTI_SZ /d 'ipagp.ttf,IPAPGothic' /f >/dev/null
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null
wineserver --wait
