#!/usr/bin/env bash
# Makes the calculator for 64-bit Windows from this checkout: the zip and the
# installer. Run as root on Debian 12 (or any Debian machine), from a clone:
#
#   tools/windows/build.sh [--packages-only]
#
# The build runs in the Debian 13 root of in-root.sh, with Debian's mingw-w64
# and the Qt for Windows that in-root.sh builds once and keeps in the CI cache
# (the first time about 5 minutes on 15 cores, half an hour on two). Everything
# lands in build-windows/ of this checkout (SORBEL_WINDOWS_OUT names another
# folder):
#   build/                  the build: sorbel.exe, sorbel-keys.exe and the
#                           tests as .exe, under app/, tools/ and tests/
#   build/packages/         sorbel-<version>-windows-x86_64.zip and
#                           sorbel-<version>-windows-x86_64-setup.exe
# The last two lines printed are the paths of the zip and the installer.
# tools/windows/test.sh tests what this makes, under Wine. --packages-only
# builds just what the zip and the installer hold, not the tests (as
# tools/release.sh does).
#
# The same commit gives the same zip and installer, byte for byte: their times
# are the commit's (SOURCE_DATE_EPOCH, where the caller sets none).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
checkout=$(cd "$here/../.." && pwd)
out=${SORBEL_WINDOWS_OUT:-$checkout/build-windows}
targets=all
if [ "${1:-}" = --packages-only ]; then
  targets="sorbel sorbel-keys"
  shift
fi
[ $# -eq 0 ] || { echo "usage: $0 [--packages-only]" >&2; exit 2; }

[ "$(id -u)" -eq 0 ] || { echo "FAIL: run as root: the build root is made and entered" >&2; exit 1; }
# What this machine needs to make and enter the root (in-root.sh installs
# mmdebstrap itself): git lists the checkout's files to copy in.
missing=()
for p in git tar util-linux; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

version=$(sed -n 's/^project(Sorbel VERSION \([0-9.]*\).*/\1/p' "$checkout/CMakeLists.txt")
jobs=$(nproc 2>/dev/null || echo 2)
# The copy in the root has no history to take the commit's time from.
source_date=${SOURCE_DATE_EPOCH:-$(git -C "$checkout" log -1 --format=%ct)}

"$here/in-root.sh" --out "$out" env SOURCE_DATE_EPOCH="$source_date" /bin/sh -ec '
  jobs=$1; shift
  cmake -S . -B /out/build -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/tools/windows/mingw-w64-x86_64.cmake" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/tools/windows/wine-run.sh" \
    -DSORBEL_BENCH=OFF -DSORBEL_WERROR=ON >/dev/null
  cmake --build /out/build -j "$jobs" --target "$@"
  cmake --build /out/build --target windows_packages' sh "$jobs" $targets

zip=$out/build/packages/sorbel-$version-windows-x86_64.zip
setup=$out/build/packages/sorbel-$version-windows-x86_64-setup.exe
[ -f "$zip" ] && [ -f "$setup" ] || { echo "FAIL: $zip or $setup was not made" >&2; exit 1; }
echo "$zip"
echo "$setup"
