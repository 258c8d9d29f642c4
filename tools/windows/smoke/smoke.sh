#!/usr/bin/env bash
# Shows the Windows Qt, GMP and MPFR of tools/windows/in-root.sh work: builds three
# small programs with the toolchain file, puts each beside the DLLs it needs, and
# runs them under Wine on an X server of their own. Run as root on Debian 12:
#
#   tools/windows/smoke/smoke.sh [OUT]      (default OUT: build-windows/smoke)
#
# Leaves OUT/window.png, a screenshot of a window with Japanese text, to be looked at.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/../../../build-windows/smoke}
mkdir -p "$out"
out=$(cd "$out" && pwd)

packages=(wine wine64 fonts-wine xvfb xauth imagemagick fonts-ipafont-gothic python3)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

"$here/../in-root.sh" --out "$out" /bin/sh -ec '
  cmake -S tools/windows/smoke -B /out/build -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=$PWD/tools/windows/mingw-w64-x86_64.cmake >/dev/null
  cmake --build /out/build
  rm -rf /out/bin && mkdir -p /out/bin/platforms /out/bin/styles
  cp /out/build/*.exe /out/bin/
  cp $SORBEL_WINDOWS_QT/bin/Qt6Core.dll $SORBEL_WINDOWS_QT/bin/Qt6Gui.dll \
    $SORBEL_WINDOWS_QT/bin/Qt6Widgets.dll $SORBEL_WINDOWS_QT/bin/Qt6Test.dll \
    $SORBEL_WINDOWS_MPFR/bin/*.dll /out/bin/
  cp $SORBEL_WINDOWS_QT/plugins/platforms/qwindows.dll /out/bin/platforms/
  cp $SORBEL_WINDOWS_QT/plugins/styles/*.dll /out/bin/styles/
  for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    cp "$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)" /out/bin/
  done'

# A Wine prefix of its own, without the .NET and HTML engines Wine would offer
# to download, and an X server of its own.
export WINEPREFIX=$out/wine WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 640x360x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'wineserver -k 2>/dev/null || true; kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
if ! [ -d "$WINEPREFIX" ]; then
  wineboot --init >/dev/null 2>&1
  # Wine passes no QT_* variable from here to the program; the Windows user's
  # own environment does. Qt Test without a console logs to the debugger else.
  wine reg add 'HKCU\Environment' /v QT_FORCE_STDERR_LOGGING /d 1 /f >/dev/null 2>&1
  # Qt's user interface font, as on a Japanese Windows: a Japanese face. Qt's
  # font list under Wine holds the Linux system fonts (IPAGothic, IPAPGothic),
  # but not Wine's own Tahoma, so else it falls on a serif face.
  wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
    /v 'MS Shell Dlg' /d IPAPGothic /f >/dev/null 2>&1
  wineserver -w
fi
cd "$out/bin"

echo "== mpfr_pow.exe, against Python's x ** y (glibc's pow) here"
for xy in "10 0.1" "1.0000001 1e9" "2.5 -3.75"; do
  line=$(wine mpfr_pow.exe $xy | tr -d '\r')
  echo "$line"
  python3 -c 'import sys; x, y, r = sys.argv[1:]
assert float.fromhex(r) == float(x) ** float(y), "differs from glibc"' $xy "$(sed 's/.*mpfr [^ ]* \([^,]*\),.*/\1/' <<<"$line")"
done

echo "== qtest_smoke.exe"
start=$SECONDS
wine qtest_smoke.exe
echo "qtest_smoke.exe took $((SECONDS - start)) s"

echo "== window.exe"
wine window.exe &
sleep 10
import -display "$display" -window root "$out/window.png"
wine taskkill /f /im window.exe >/dev/null 2>&1 || true
echo "Screenshot: $out/window.png"
