#!/usr/bin/env bash
# Runs a Windows program of the cross build under Wine, as CTest's emulator:
#
#   tools/windows/wine-run.sh PROGRAM.exe [ARG...]
#
# in the Wine prefix $WINEPREFIX on the X server $DISPLAY that
# tools/windows/test.sh prepares. The program finds the DLLs of the Windows
# Qt, GMP and MPFR ($SORBEL_WINDOWS_QT, $SORBEL_WINDOWS_MPFR) and of the
# compiler's runtime through WINEPATH, as a Windows user's PATH would.
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 PROGRAM.exe [ARG...]" >&2; exit 2; }

runtime=()
for dll in libstdc++-6.dll libwinpthread-1.dll; do
  runtime+=("$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)")")
done
windows_path() { winepath -w "$1" 2>/dev/null; }
WINEPATH=
for folder in "${SORBEL_WINDOWS_QT:-/opt/sorbel-windows/qt}/bin" \
              "${SORBEL_WINDOWS_MPFR:-/opt/sorbel-windows/mpfr}/bin" "${runtime[@]}"; do
  WINEPATH+="${WINEPATH:+;}$(windows_path "$folder")"
done
export WINEPATH

# Wine hands a Windows program none of the QT_* variables of its caller, so a
# test's own (QT_SCALE_FACTOR, say) reach it through the user's environment in
# the registry, for this run only.
key='HKCU\Environment'
qt_variables=$(compgen -e | grep '^QT_' || true)
for name in $qt_variables; do
  wine reg add "$key" /v "$name" /d "${!name}" /f >/dev/null 2>&1
done
# SORBEL_WINE_DPI: the system's DPI for this run (96 is 100 %, 144 is 150 %),
# as Windows' display settings set it. Wine reads it as its desktop starts,
# so the server and the desktop start anew with it, and again after it; a
# server that was kept running between programs (wine-tests.sh) is so again.
desktop='HKCU\Control Panel\Desktop'
restart() { wineserver -k 2>/dev/null || true; wineserver -w 2>/dev/null || true; }
# SORBEL_WINE_WORK_AREA (left,top,width,height): the screen's work area, less
# its taskbar, for this run. Wine takes it from the X server's _NET_WORKAREA,
# as a window manager with panels sets it, not from SPI_SETWORKAREA; it reads
# it as its desktop starts.
if [ -n "${SORBEL_WINE_WORK_AREA:-}" ]; then
  xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "$SORBEL_WINE_WORK_AREA"
fi
if [ -n "${SORBEL_WINE_DPI:-}" ]; then
  wine reg add "$desktop" /v LogPixels /t REG_DWORD /d "$SORBEL_WINE_DPI" /f >/dev/null 2>&1
fi
if [ -n "${SORBEL_WINE_DPI:-}${SORBEL_WINE_WORK_AREA:-}" ]; then restart; fi
status=0
wine "$@" || status=$?
for name in $qt_variables; do
  wine reg delete "$key" /v "$name" /f >/dev/null 2>&1 || true
done
[ -z "${SORBEL_WINE_DPI:-}" ] || wine reg delete "$desktop" /v LogPixels /f >/dev/null 2>&1 || true
[ -z "${SORBEL_WINE_WORK_AREA:-}" ] || xprop -root -remove _NET_WORKAREA
if [ -n "${SORBEL_WINE_DPI:-}${SORBEL_WINE_WORK_AREA:-}" ]; then
  restart
  # Not on our output, which CTest reads to its end.
  [ -z "${SORBEL_WINE_KEEP_SERVER:-}" ] || wineserver -p </dev/null >/dev/null 2>&1
fi
exit "$status"
