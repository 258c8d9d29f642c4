#!/usr/bin/env bash
# Checks a Debian package of the calculator as the archive would: one package
# with the right name and fields, only files under /usr, Qt's own Japanese
# texts where this system's Qt looks for them, and nothing lintian (this
# system's) calls an error or a warning. Run by deb_package_test.sh on the
# package of a build, and by release_test.sh on a release's packages.
#   deb_check.sh <package file> <Debian version> <Qt's qtpaths>
set -uo pipefail
deb=$1 version=$2 qtpaths=$3
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
[ -f "$deb" ] || { echo "FAIL: no package $deb" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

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
