#!/usr/bin/env bash
# Runs COMMAND in a Debian 13 root made for building this program for 64-bit
# Windows. Run as root on Debian 12 (or any Debian machine):
#
#   tools/windows/in-root.sh [--out DIR] [--wine] COMMAND [ARG...]
#
# Inside the root, COMMAND starts in /src/sorbel and finds:
#   /src/sorbel                a copy of this checkout (tracked files, and untracked
#                              ones git does not ignore); changes there are lost
#   /out                       DIR of the host, read-write (default: build-windows/
#                              in this checkout): build there, leave results there
#   /opt/sorbel-windows/qt     Qt for Windows, read-only ($SORBEL_WINDOWS_QT):
#                              bin/Qt6{Core,Gui,Widgets,Test}.dll, plugins/platforms/
#                              {qwindows,qoffscreen}.dll, plugins/styles/qmodernwindowsstyle.dll,
#                              licences in share/doc/qt6-base and sbom/; its plugins are
#                              CMake targets only with -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF
#                              (Debian's default, kept by its source)
#   /opt/sorbel-windows/mpfr   GMP and MPFR for Windows, read-only ($SORBEL_WINDOWS_MPFR):
#                              include/{gmp,mpfr}.h, lib/lib{gmp,mpfr}.dll.a,
#                              bin/libgmp-10.dll, bin/libmpfr-6.dll, licences in share/doc
#   /src/sorbel/tools/windows/mingw-w64-x86_64.cmake
#                              the CMake toolchain file that finds both
#   x86_64-w64-mingw32-{gcc,g++}-posix, cmake, ninja, make, makensis, zip, and
#   Debian's own Qt of the same version as the build tools (QT_HOST_PATH=/usr);
#   /usr/share/qt6/translations/qtbase_ja.qm (Qt's own Japanese texts); g++, for
#   what runs here during the build (the icon exporter, with Debian's Qt);
#   nlohmann's JSON headers and GoogleTest's source (/usr/src/googletest);
#   the compiler's runtime DLLs, at `x86_64-w64-mingw32-g++-posix -print-file-name=X`
#   for X in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll.
# With --wine the root also has what the Windows build is tested with (see
# wine_packages below): Wine, an X server (Xvfb) with xdotool and ImageMagick's
# import, the IPA fonts, what a Linux build of sorbel-keys needs, to compare
# its output with the Windows one's, and the sources of a Japanese locale.
# For example:
#   tools/windows/in-root.sh sh -c 'cmake -S . -B /out/build -G Ninja \
#     -DCMAKE_TOOLCHAIN_FILE=$PWD/tools/windows/mingw-w64-x86_64.cmake && cmake --build /out/build'
#
# Kept in $SORBEL_CI_CACHE (default /var/cache/sorbel-ci), beside the minbase root
# of tools/debian13-root.sh, where it can be written (else made in a scratch folder
# and removed on exit):
#   trixie-windows-tools-<hash>.tar    the minbase root with the packages below and
#                                      apt's lists, made anew with the minbase root
#                                      (weekly); <hash> is that of the package list
#   trixie-windows-tools-<hash>.versions  the versions that decide what is built
#   windows/qt-<key>/, windows/mpfr-<key>/  Qt, GMP and MPFR, built by build-qt.sh
#                                      and build-mpfr.sh when their key is new
# A key is a hash of the Debian source package versions (Qt's is the host Qt's,
# which must match), the versions of the mingw-w64 packages, and the text of the
# build script, the toolchain file and Qt's patches (qt-patches/*.patch): see
# input_text. CMake's and ninja's versions are left out: a new one alone is not
# worth an hour's build. Each build lists its inputs in sorbel-inputs.txt; builds
# not used for 30 days are removed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../debian13-root.sh"

out=$d13_checkout/build-windows
wine=
while [ $# -gt 0 ]; do
  case $1 in
    --out) out=$2; shift 2 ;;
    --wine) wine=1; shift ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || { echo "usage: $0 [--out DIR] [--wine] COMMAND [ARG...]" >&2; exit 2; }
mkdir -p "$out"
out=$(cd "$out" && pwd)

tool_packages=(
  g++-mingw-w64-x86-64-posix
  cmake ninja-build make
  qt6-base-dev qt6-base-dev-tools     # moc, uic, rcc and their CMake packages
  qt6-translations-l10n               # qtbase_ja.qm, shipped with the program
  nsis zip
  g++                                 # the icon exporter, built for this root to draw sorbel.ico
  nlohmann-json3-dev googletest        # sorbel-keys' JSON; GoogleTest's source, built for the tests
  dpkg-dev patch xz-utils             # Debian's sources, unpacked and patched
  autoconf automake libtool m4 gcc    # GMP's build files remade, as Debian does; its tables
)
# For --wine, on top: a layer of its own, so that adding to it never makes the
# root above anew (nor, through newer package versions, Qt).
wine_packages=(
  wine wine64 fonts-wine              # the Windows programs run here
  xvfb xauth xdotool imagemagick      # an X server of their own, typed into and looked at
  x11-utils                           # xprop: the work area Wine reads from the X server
  fonts-ipafont-gothic                # the Japanese faces the program names under Wine
  libmpfr-dev libgtest-dev            # a Linux build of sorbel-keys to compare with
  unzip                               # the zip, unpacked as a user does
  locales                             # ja_JP.UTF-8, for Wine to run the installer in Japanese
)
# What decides the builds: the sources built, and what builds them.
versions_script='
src_version() {  # the newest version of a source package apt knows
  apt-cache showsrc --only-source "$1" | sed -n "s/^Version: //p" | {
    best=; while read -r v; do
      if [ -z "$best" ] || dpkg --compare-versions "$v" gt "$best"; then best=$v; fi
    done; echo "$best"; }
}
echo "source qt6-base $(dpkg-query -W -f "\${source:Version}" qt6-base-dev-tools)"
for s in gmp mpfr4; do echo "source $s $(src_version $s)"; done
dpkg-query -W -f "binary \${Package} \${Version}\n" g++-mingw-w64-x86-64-posix \
  gcc-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix-runtime gcc-mingw-w64-base \
  mingw-w64-x86-64-dev binutils-mingw-w64-x86-64 qt6-base-dev qt6-base-dev-tools
'

d13_init
mkdir -p "$d13_cache/windows"
exec 9>"$d13_cache/windows/.lock"
flock 9  # one run at a time makes or builds; the command itself runs unlocked

# install_into ROOT PACKAGE...: Debian packages installed in ROOT
install_into() {
  local root=$1
  shift
  d13_enter "$root" -- /bin/sh -c 'apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@" >/dev/null' \
    sh "$@" </dev/null
}

# The root with the tools, made from the minbase root once and kept as a tarball.
d13_base
tools_hash=$(printf '%s\n' "${tool_packages[@]}" "$versions_script" | sha256sum | cut -c1-12)
tools_tar=$d13_cache/$d13_release-windows-tools-$tools_hash.tar
if ! [ -e "$tools_tar" ] || [ "$d13_base_tar" -nt "$tools_tar" ]; then
  echo "Making the Debian 13 root with the Windows build tools"
  rm -f "$d13_cache/$d13_release"-windows-tools-*
  d13_new_root "$d13_base_tar"
  d13_sources deb-src >"$d13_root/etc/apt/sources.list.d/sorbel-src.list"
  install_into "$d13_root" "${tool_packages[@]}"
  d13_enter "$d13_root" -- /bin/sh -c "$versions_script" >"$tools_tar.versions.new" </dev/null
  tar -C "$d13_root" -cf "$tools_tar.new" .
  mv "$tools_tar.versions.new" "${tools_tar%.tar}.versions"
  mv "$tools_tar.new" "$tools_tar"
fi
versions=$(cat "${tools_tar%.tar}.versions")
run_tar=$tools_tar
if [ -n "$wine" ]; then
  wine_hash=$(printf '%s\n' "$tools_hash" "${wine_packages[@]}" | sha256sum | cut -c1-12)
  run_tar=$d13_cache/$d13_release-windows-wine-$wine_hash.tar
  if ! [ -e "$run_tar" ] || [ "$tools_tar" -nt "$run_tar" ]; then
    echo "Adding Wine to the Debian 13 root with the Windows build tools"
    rm -f "$d13_cache/$d13_release"-windows-wine-*
    d13_new_root "$tools_tar"
    install_into "$d13_root" "${wine_packages[@]}"
    tar -C "$d13_root" -cf "$run_tar.new" .
    mv "$run_tar.new" "$run_tar"
  fi
fi

input_text() {  # input_text SOURCE... -- FILE...: what a build's key is made of
  (
    while [ "$1" != -- ]; do grep "^source $1 " <<<"$versions"; shift; done
    shift
    grep "^binary .*mingw" <<<"$versions"
    cd "$here" && shopt -s nullglob && sha256sum $@  # FILE may be a pattern
  )
}
key_of() { sha256sum | cut -c1-16; }

# As many compilations at once as the machine has cores, and no more than its
# memory holds: one compilation of Qt's unity build can take 2 GiB. Not an input
# of a build's key: the same Qt comes out, whatever the machine.
build_jobs() {
  local cores mem_kib jobs
  cores=$(nproc 2>/dev/null || echo 2)
  mem_kib=$(sed -n 's/^MemAvailable: *\([0-9]*\) kB$/\1/p' /proc/meminfo)
  jobs=$(( ${mem_kib:-4194304} / (2 * 1024 * 1024) ))
  (( jobs > cores )) && jobs=$cores
  (( jobs < 1 )) && jobs=1
  echo "$jobs"
}

prune() {  # builds unused for 30 days, and what an interrupted build left
  find "$d13_cache/windows" -mindepth 1 -maxdepth 1 -type d \( -name '*.new' -o -mtime +30 \) \
    -exec rm -rf {} +
}
prune

# build NAME SCRIPT ARG...: the build of NAME for the inputs in $inputs, from the
# cache or made now; its folder in $built
build() {
  local name=$1 script=$2
  shift 2
  built=$d13_cache/windows/$name-$(key_of <<<"$inputs")
  if ! [ -e "$built/sorbel-inputs.txt" ]; then
    echo "Building $name for Windows (into $built, $(build_jobs) jobs)"
    rm -rf "$built.new"
    mkdir -p "$built.new"
    d13_new_root "$tools_tar"
    local TIMEFORMAT="$name built in %R s wall, %U s user + %S s system CPU"
    # The scripts at the place they have in the root COMMAND runs in, since
    # Qt's own toolchain file (qt-cmake's) names the one it was built with.
    time d13_enter "$d13_root" --ro-bind "$here" /src/sorbel/tools/windows \
      --bind "$built.new" "/opt/sorbel-windows/$name" --env SORBEL_BUILD_JOBS="$(build_jobs)" -- \
      "/src/sorbel/tools/windows/$script" "$@" "/opt/sorbel-windows/$name" </dev/null
    rm -rf --one-file-system "$d13_root"
    echo "$inputs" >"$built.new/sorbel-inputs.txt"
    mv "$built.new" "$built"
    echo "$name: $(du -sh "$built" | cut -f1) installed"
  fi
  touch "$built"
}

qt_version=$(sed -n 's/^source qt6-base //p' <<<"$versions")
inputs=$(input_text qt6-base -- build-qt.sh mingw-w64-x86_64.cmake 'qt-patches/*.patch')
build qt build-qt.sh "$qt_version"
qt=$built
inputs=$(input_text gmp mpfr4 -- build-mpfr.sh)
build mpfr build-mpfr.sh \
  "$(sed -n 's/^source gmp //p' <<<"$versions")" "$(sed -n 's/^source mpfr4 //p' <<<"$versions")"
mpfr=$built

d13_new_root "$run_tar"
flock -u 9 && exec 9>&-
d13_copy_checkout "$d13_root" /src/sorbel
d13_enter "$d13_root" --ro-bind "$qt" /opt/sorbel-windows/qt --ro-bind "$mpfr" /opt/sorbel-windows/mpfr \
  --bind "$out" /out \
  --env SORBEL_WINDOWS_QT=/opt/sorbel-windows/qt --env SORBEL_WINDOWS_MPFR=/opt/sorbel-windows/mpfr -- \
  /bin/sh -c 'cd /src/sorbel && exec "$@"' sh "$@"
