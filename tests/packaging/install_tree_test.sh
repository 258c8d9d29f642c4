#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks the tree as a desktop,
# a packager and man(1) see it: exactly the program and its data files, a
# valid desktop entry and metainfo, every icon size, a clean manual page.
#   install_tree_test.sh <build folder> <scratch prefix> <source folder>
set -uo pipefail
build=$1 prefix=$2 source=$3
id=org.sorbeldentaku.sorbel
sizes=(16 22 24 32 48 64 128 256)
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install" >&2; exit 1; }
cd "$prefix" || exit 1

# Nothing but the program and its data: no tests, tools, libraries or headers.
expected=(bin/sorbel "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$id.svg" share/man/man1/sorbel.1.gz
  share/doc/sorbel/copyright share/doc/sorbel/changelog.gz)
for size in "${sizes[@]}"; do expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png"); done
# The program has no homepage: AppStream 1.0 asks for one, so there the
# package tells lintian, and this test, why it names none. AppStream 0.16
# (Debian 12) does not yet know 1.0's <developer> tag.
appstream_major=$(appstreamcli --version | sed -n 's/.*version: \([0-9]*\)\..*/\1/p')
if [ "${appstream_major:-0}" -ge 1 ]; then
  expected+=(share/lintian/overrides/sorbel)
  known_findings=(--override=url-homepage-missing=pedantic)
else
  known_findings=(--override=unknown-tag=pedantic)
fi
diff <(printf '%s\n' "${expected[@]}" | sort) <(find . ! -type d | sed 's|^\./||' | sort) >&2 ||
  fail "installed files differ from the list above ('<' missing, '>' unexpected)"

desktop=share/applications/$id.desktop
out=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$out" ] || fail "desktop-file-validate: $out"
out=$(appstreamcli validate --no-net --pedantic "${known_findings[@]}" "share/metainfo/$id.metainfo.xml" 2>&1) &&
  ! grep -q '^ *[EWI]: ' <<<"$out" || fail "appstreamcli validate: $out"
out=$(appstreamcli validate-tree --no-net "${known_findings[@]}" "$prefix" 2>&1) &&
  ! grep -q '^ *[EWI]: ' <<<"$out" || fail "appstreamcli validate-tree: $out"

entry() { sed -n "s/^$1=//p" "$desktop"; }
icon=$(entry Icon)
exec=$(entry Exec)
[ -x "bin/$exec" ] || fail "Exec=$exec is not bin/$exec"
# Qt names the window class after the executable; the launcher matches on it.
[ "$(entry StartupWMClass)" = "$exec" ] || fail "StartupWMClass is not the executable's name $exec"
for size in "${sizes[@]}"; do
  png=share/icons/hicolor/${size}x${size}/apps/$icon.png
  file -b "$png" 2>/dev/null | grep -q "^PNG image data, $size x $size," || fail "$png is not a $size x $size PNG"
done
file -b "share/icons/hicolor/scalable/apps/$icon.svg" 2>/dev/null | grep -q '^SVG' || fail "no SVG icon named $icon"

# Debian wants gzip without a name or time stamp (gzip -n): bytes 4-7 are zero.
for gz in share/man/man1/sorbel.1.gz share/doc/sorbel/changelog.gz; do
  [ "$(od -An -tx1 -j4 -N4 "$gz" 2>/dev/null | tr -d ' ')" = 00000000 ] || fail "$gz carries a time stamp"
done
out=$(zcat share/man/man1/sorbel.1.gz | groff -k -man -Tutf8 -ww -z 2>&1) && [ -z "$out" ] ||
  fail "the manual page renders with warnings: $out"

# The copyright file carries LICENSE's notice word for word, in Debian's form.
copyright=share/doc/sorbel/copyright
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "$copyright is not in the machine-readable format"
diff <(sed -n '/^License: MIT$/,$p' "$copyright" | tail -n +2 | sed 's/^ //; s/^\.$//') \
  <(sed '1,/^Copyright/d' "$source/LICENSE" | sed '1{/^$/d}') >&2 || fail "$copyright does not carry LICENSE's notice"
grep -q '<project_license>MIT</project_license>' "share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo names another licence than LICENSE"

exit $((failures > 0))
