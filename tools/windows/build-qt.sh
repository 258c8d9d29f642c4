#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian 13's qt6-base source, with Debian's
# mingw-w64, and installs it into PREFIX with the licences of what it holds
# (share/doc/qt6-base, and Qt's own SBOM in sbom/). Run inside the root of
# in-root.sh, which keeps the result in its cache: build-qt.sh VERSION PREFIX
#
# Only what the calculator uses: Core, Gui, Widgets, Test, the windows platform
# plugin with UI Automation for screen readers, and the modern Windows style.
#
# The same source gives the same DLLs, whoever builds them and whenever: the
# build folder is always the same one and is named in no DLL (Qt's sources
# name themselves in some messages: the compiler writes them relative to it),
# and every time stamp the build writes (the export tables' and the embedded
# resources') is the time of the Debian source's latest changelog entry, as
# Debian's own builds take it.
set -euo pipefail
version=$1 prefix=$2
here=$(cd "$(dirname "$0")" && pwd)
work=/var/tmp/qt-build  # the root is made for this build alone
rm -rf "$work" && mkdir -p "$work"
cd "$work"

# Debian's source with Debian's patches (security fixes among them), then ours.
# Fetched as root: the scratch folder is not apt's sandbox user's to write.
apt-get source -qq -o APT::Sandbox::User=root "qt6-base=$version"
cd qt6-base-*/
for p in "$here"/qt-patches/*.patch; do
  [ -e "$p" ] && patch -p1 --quiet <"$p"
done
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -STimestamp)
export SOURCE_DATE_EPOCH

# Off as well:
# - tablet events: Debian's source leaves out the wintab headers they need;
# - OpenGL: INPUT_opengl=no, since FEATURE_opengl=OFF alone leaves dynamic
#   OpenGL on, and the windows plugin then does not compile;
# - Direct2D 1.1: only the direct2d platform plugin, a second copy of the
#   windows plugin, needs it. Direct2D itself stays on: Qt's DirectWrite font
#   engine, the default on Windows, is built only with it.
# A unity build: fewer, larger compilations take less time in all.
cmake -S . -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake" \
  -DCMAKE_C_FLAGS="-ffile-prefix-map=$work=." -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$work=." \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DBUILD_SHARED_LIBS=ON \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DQT_BUILD_MANUAL_TESTS=OFF -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF \
  -DQT_UNITY_BUILD=ON \
  -DINPUT_opengl=no \
  -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF \
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_zstd=OFF \
  -DFEATURE_tabletevent=OFF -DFEATURE_direct2d1_1=OFF \
  -DFEATURE_accessibility=ON \
  -DFEATURE_widgets=ON -DFEATURE_testlib=ON
cmake --build "$work/build" -j "${SORBEL_BUILD_JOBS:-2}"
cmake --install "$work/build" --strip
mkdir -p "$prefix/share/doc/qt6-base"
cp -r LICENSES debian/copyright "$prefix/share/doc/qt6-base/"
rm -rf "$work"
