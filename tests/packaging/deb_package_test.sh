#!/usr/bin/env bash
# Builds the Debian package from the build folder, as `cpack -G DEB` does, and
# checks it as the archive would: one package with the right fields, only
# files under /usr, and nothing lintian calls an error or a warning.
#   deb_package_test.sh <build folder> <scratch folder> <version> <configured install prefix> <Qt's qtpaths>
set -uo pipefail
build=$1 scratch=$2 version=$3 prefix=$4 qtpaths=$5
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# A package installs under /usr, and its program must know that folder as its
# own: packaging a build configured for another prefix would ship a program
# that saves its colours beside itself.
if [ "${prefix%/}" != /usr ]; then
  echo "SKIP: the build is configured for $prefix, a Debian package for /usr;" \
    "configure with -DCMAKE_INSTALL_PREFIX=/usr to build and check the package"
  exit 77
fi

rm -rf "$scratch" && mkdir -p "$scratch" || exit 1
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log" >&2
  echo "FAIL: cpack" >&2
  exit 1
fi
debs=("$scratch"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: not exactly one package: ${debs[*]}" >&2; exit 1; }
deb=${debs[0]}
[ "$(basename "$deb")" = "sorbel_${version}_$(dpkg --print-architecture).deb" ] || fail "package file $deb"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = sorbel ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = utils ] || fail "Section: $(field Section)"
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends: $(field Recommends)"
# The libraries come from the binary itself (MPFR for the engine's pow and
# log); a Japanese font and Qt's own Japanese texts are needed beside them.
depends=$(field Depends)
for want in 'fonts-ipafont-gothic | fonts-noto-cjk' 'qt6-translations-l10n' 'libqt6widgets6 (>= ' 'libc6 (>= ' \
  'libmpfr6 (>= '; do
  grep -qF "$want" <<<"$depends" || fail "Depends lacks '$want': $depends"
done
# The program loads qtbase_ja.qm from Qt's translations folder and falls back
# to Qt's English without a word: that file must be where this Qt looks, and
# come from the package depended on.
qm="$("$qtpaths" --query QT_INSTALL_TRANSLATIONS)/qtbase_ja.qm"
if [ ! -f "$qm" ]; then
  fail "no $qm: the colour chooser and Qt's menus would speak English"
elif [ "$(dpkg-query -S "$qm" 2>/dev/null | cut -d: -f1)" != qt6-translations-l10n ]; then
  fail "$qm does not come from qt6-translations-l10n: $(dpkg-query -S "$qm" 2>&1)"
fi

outside=$(dpkg-deb -c "$deb" | awk '{print $NF}' | grep -v '^\./usr/')
[ -z "$outside" ] || fail "files outside /usr: $outside"

lintian --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1
status=$?
out=$(grep -v 'running with root privileges' "$scratch/lintian.log")
if [ "$status" -ne 0 ]; then
  fail "lintian (status $status): $out"
elif [ -n "$out" ]; then
  echo "lintian: $out"
fi

exit $((failures > 0))
