#!/usr/bin/env bash
# Makes the release of this commit: every download of its version, in
# release/<version>/ of this checkout. Run as root on Debian 12, from a clone
# with nothing uncommitted (a release is a commit):
#
#   tools/release.sh
#
# release/<version>/ then holds, and its path is the last line printed:
#   sorbel-<version>.tar.xz                    the commit's source (git archive)
#   sorbel_<version>+deb12_amd64.deb           for Debian 12, built on this machine
#                                              as the README's "Install" builds it
#   sorbel_<version>+deb13_amd64.deb           for Debian 13, the same in a fresh
#                                              Debian 13 root (tools/debian13-root.sh)
#   sorbel-<version>-windows-x86_64.zip        for Windows (tools/windows/build.sh)
#   sorbel-<version>-windows-x86_64-setup.exe
#   sorbel-<version>-buildinfo.txt             the Debian packages each was built with
#   SHA256SUMS                                 all of the above, for sha256sum -c
#
# The same commit gives the same bytes, whoever runs this, wherever and
# whenever (tools/release-compare.sh compares two releases), given the same
# versions of Debian's packages: every time stamp is the commit's
# (SOURCE_DATE_EPOCH, where the caller sets none), and no build path, umask,
# time zone or language shows in any file.
#
# The builds are made under build-release/, anew each run. SORBEL_WINDOWS_OUT
# names another folder for the Windows build, as for tools/windows/build.sh (a
# build there is carried on, not begun anew).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
checkout=$(cd "$here/.." && pwd)
cd "$checkout"

fail() { echo "FAIL: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || fail "run as root: the Debian 13 and Windows builds make and enter root file systems"
os_id=$(. /etc/os-release && echo "${ID:-}") os_version=$(. /etc/os-release && echo "${VERSION_ID:-}")
[ "$os_id" = debian ] && [ "$os_version" = 12 ] ||
  fail "run on Debian 12: its package is built on this machine (this is $os_id $os_version)"
[ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$checkout" ] || fail "$checkout is not a git clone"
dirty=$(git status --porcelain --untracked-files=normal)
[ -z "$dirty" ] || fail "uncommitted changes; a release is made from a commit, and this tree is not one:
$dirty"

commit=$(git rev-parse HEAD)
version=$(sed -n 's/^project(Sorbel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || fail "no version in CMakeLists.txt's project()"
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
export SOURCE_DATE_EPOCH
jobs=$(nproc 2>/dev/null || echo 2)
release=$checkout/release/$version
work=$checkout/build-release
windows_out=${SORBEL_WINDOWS_OUT:-$work/windows}
rm -rf "$release" "$work"
mkdir -p "$release" "$work"
buildinfo=$work/buildinfo.txt
# What builds a package, and so what the buildinfo lists: the compiler, the
# libraries, CMake and dpkg's tools, and all they depend on.
deb_tools="g++ binutils make cmake pkg-config dpkg-dev file gzip appstream
  qt6-base-dev qt6-base-dev-tools libmpfr-dev libgmp-dev nlohmann-json3-dev"
# Each step's start, with the wall and CPU seconds (the builds' and their roots') spent so far.
# (times must run in this shell, not in a subshell of its own, to count them.)
step() {
  times >"$work/times"
  echo "== $* (at $SECONDS s wall, $(awk 'NR == 2 {split($1, u, /[ms]/); split($2, s, /[ms]/)
    printf "%d", u[1] * 60 + u[2] + s[1] * 60 + s[2]}' "$work/times") s CPU)"
}

step "Source archive of $commit"
# Entry modes as git keeps them, whatever the user's tar.umask; one xz thread,
# since xz's threaded output is cut into blocks and differs.
git -c tar.umask=0022 archive --format=tar --prefix="sorbel-$version/" "$commit" |
  xz -6 --threads=1 -c >"$release/sorbel-$version.tar.xz"

step "The Debian 12 package, on this machine"
./tools/install-deps.sh
# Only what the package holds is built, and cpack builds nothing more
# (CMAKE_SKIP_INSTALL_ALL_DEPENDENCY): the README's build of everything gives
# the same package.
cmake -S . -B "$work/deb12" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$work/deb12" -j "$jobs" --target sorbel sorbel_data_files >/dev/null
(cd "$work/deb12" && cpack -G DEB >/dev/null)
cp "$work/deb12/sorbel_$version+deb12_amd64.deb" "$release/"
# shellcheck disable=SC2086
{ echo "sorbel_$version+deb12_amd64.deb was built on Debian 12 with:"
  tools/build-environment.sh $deb_tools | sed 's/^/  /'; } >>"$buildinfo"

step "The Debian 13 package, in a fresh Debian 13 root"
(
  . tools/debian13-root.sh
  d13_init
  d13_new_root
  d13_copy_checkout "$d13_root" /src/sorbel
  mkdir -p "$work/deb13"
  d13_enter "$d13_root" --bind "$work/deb13" /out --env SOURCE_DATE_EPOCH="$SOURCE_DATE_EPOCH" -- \
    /bin/sh -ec '
      cd /src/sorbel
      ./tools/install-deps.sh >/dev/null
      cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
        -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
      cmake --build build-deb -j "$1" --target sorbel sorbel_data_files >/dev/null
      (cd build-deb && cpack -G DEB >/dev/null)
      cp build-deb/sorbel_*.deb /out/
      shift
      tools/build-environment.sh "$@" >/out/environment.txt' sh "$jobs" $deb_tools </dev/null
)
cp "$work/deb13/sorbel_$version+deb13_amd64.deb" "$release/"
{ echo "sorbel_$version+deb13_amd64.deb was built on Debian 13 with:"
  sed 's/^/  /' "$work/deb13/environment.txt"; } >>"$buildinfo"

step "The Windows zip and installer"
SORBEL_WINDOWS_OUT=$windows_out tools/windows/build.sh --packages-only >/dev/null
packages=$windows_out/build/packages
cp "$packages/sorbel-$version-windows-x86_64.zip" "$packages/sorbel-$version-windows-x86_64-setup.exe" "$release/"
# What in-root.sh built Qt, GMP and MPFR from and with, and the root's tools.
tools/windows/in-root.sh --out "$work" /bin/sh -ec '
  cat /opt/sorbel-windows/qt/sorbel-inputs.txt /opt/sorbel-windows/mpfr/sorbel-inputs.txt |
    grep -v "^[0-9a-f]\{64\} " | LC_ALL=C sort -u >/out/windows-inputs.txt
  tools/build-environment.sh g++-mingw-w64-x86-64-posix cmake ninja-build nsis zip g++ \
    qt6-base-dev-tools qt6-translations-l10n >/out/windows-environment.txt' >/dev/null
{ echo "sorbel-$version-windows-x86_64.zip and sorbel-$version-windows-x86_64-setup.exe were built"
  echo "on Debian 13 with Qt, GMP and MPFR for Windows built from and with:"
  sed 's/^/  /' "$work/windows-inputs.txt"
  echo "and with:"
  sed 's/^/  /' "$work/windows-environment.txt"; } >>"$buildinfo"

step "Buildinfo and SHA256SUMS"
{ echo "Sorbel電卓 $version, commit $commit, SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH" \
    "($(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S UTC'))"
  echo
  cat "$buildinfo"; } >"$release/sorbel-$version-buildinfo.txt"
# In one order whatever the language: a locale's collation would sort "-" and "_" its own way.
(cd "$release" && find . -maxdepth 1 -type f -printf '%f\n' | LC_ALL=C sort | xargs sha256sum -- >"$work/SHA256SUMS")
mv "$work/SHA256SUMS" "$release/SHA256SUMS"
chmod 0644 "$release"/*
step "Done"
echo "$release"
