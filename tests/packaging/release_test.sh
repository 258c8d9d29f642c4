#!/usr/bin/env bash
# Checks a release (the folder tools/release.sh made) as those who download it
# meet it. Run as root on Debian 12, from the clone it was made from:
#
#   tests/packaging/release_test.sh release/<version>
#
# - the folder holds the release's files and nothing else, and SHA256SUMS
#   lists each of them once, with its checksum (the check itself first shown
#   to catch each fault on a folder made to have it);
# - the source archive is the commit's tree, stamped with the commit's time;
# - every time in the packages, the zip and its programs is the commit's, and
#   none of their files names a folder the build ran in;
# - each Debian package passes the package checks of deb_check.sh on its own
#   Debian release (lintian clean, its fields, Qt's Japanese texts), and, on a
#   minimal system of that release made for the test (tools/debian13-root.sh),
#   installs with its dependencies alone, starts and shows its window, and
#   leaves nothing behind when purged.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
checkout=$(cd "$here/../.." && pwd)
[ $# -eq 1 ] && [ -d "$1" ] || { echo "usage: $0 RELEASE_FOLDER" >&2; exit 2; }
release=$(cd "$1" && pwd)
version=$(basename "$release")
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }
. "$here/archive_times.sh"
. "$checkout/tools/debian13-root.sh"
d13_init  # the roots of the install checks below
scratch=$(mktemp -d)
trap 'd13_cleanup; rm -rf "$scratch"' EXIT

source_tar=sorbel-$version.tar.xz
deb12=sorbel_$version+deb12_amd64.deb
deb13=sorbel_$version+deb13_amd64.deb
zip=sorbel-$version-windows-x86_64.zip
setup=sorbel-$version-windows-x86_64-setup.exe
buildinfo=sorbel-$version-buildinfo.txt
commit=$(sed -n '1s/.*, commit \([0-9a-f]\{40\}\),.*/\1/p' "$release/$buildinfo" 2>/dev/null)
source_date=$(sed -n '1s/.*SOURCE_DATE_EPOCH=\([0-9]*\) .*/\1/p' "$release/$buildinfo" 2>/dev/null)
[ -n "$commit" ] && [ -n "$source_date" ] || { echo "FAIL: $buildinfo names no commit and time" >&2; exit 1; }

# The release's files and nothing else.
out=$(diff <(printf '%s\n' SHA256SUMS "$source_tar" "$deb12" "$deb13" "$zip" "$setup" "$buildinfo" | LC_ALL=C sort) \
  <(find "$release" -mindepth 1 -maxdepth 1 -printf '%f\n' | LC_ALL=C sort)) &&
  pass "the folder holds the release's seven files" || fail "the release's files ('<' missing, '>' unexpected): $out"

# sums_problems FOLDER: what is wrong with FOLDER's SHA256SUMS, one line a fault:
# a line sha256sum -c cannot read, a file listed twice, a file of the folder
# left out, a listed file that is not there, a checksum that does not match.
sums_problems() (
  cd "$1" || exit
  [ -f SHA256SUMS ] || { echo "no SHA256SUMS"; exit; }
  grep -vn '^[0-9a-f]\{64\}  [^/]\{1,\}$' SHA256SUMS | sed 's/^/not a line of "checksum  name": /'
  listed=$(sed -n 's/^[0-9a-f]\{64\}  //p' SHA256SUMS | LC_ALL=C sort)
  uniq -d <<<"$listed" | sed 's/^/listed twice: /'
  comm -23 <(find . -maxdepth 1 -type f ! -name SHA256SUMS -printf '%f\n' | LC_ALL=C sort) <(uniq <<<"$listed") |
    sed 's/^/not listed: /'
  sha256sum -c --strict --quiet SHA256SUMS 2>&1 | sed 's/^/sha256sum -c: /'
)
# The check, on folders made to have each fault: each must be found.
sums_case() {  # sums_case NAME EDIT: a folder of two files and their sums, EDIT run in it
  local folder=$scratch/sums-$1
  mkdir -p "$folder" && (cd "$folder" && printf 'one\n' >a.txt && printf 'two\n' >b.zip &&
    sha256sum a.txt b.zip >SHA256SUMS && eval "$2")
  echo "$folder"
}
[ -z "$(sums_problems "$(sums_case made ':')")" ] || fail "sums_problems finds a fault in sums as sha256sum makes them"
while IFS='|' read -r name edit; do
  [ -n "$(sums_problems "$(sums_case "$name" "$edit")")" ] || fail "sums_problems misses: $name"
done <<'EOF'
a file left out of the list|sed -i /b.zip/d SHA256SUMS
a file listed twice|head -n 1 SHA256SUMS >>SHA256SUMS
a listed file that is not there|rm b.zip
a file changed after it was summed|printf 'three\n' >b.zip
a line sha256sum -c cannot read|echo 'made on a Friday' >>SHA256SUMS
EOF
problems=$(sums_problems "$release")
[ -z "$problems" ] && pass "SHA256SUMS lists each file once, and every checksum matches" ||
  fail "SHA256SUMS: $problems"

# The source archive: the commit's tree under sorbel-<version>/, stamped with its time.
if git -C "$checkout" cat-file -e "$commit^{commit}" 2>/dev/null; then
  out=$(diff <(git -C "$checkout" ls-tree -r --name-only "$commit" | sed "s|^|sorbel-$version/|" | LC_ALL=C sort) \
    <(tar -tJf "$release/$source_tar" | grep -v '/$' | LC_ALL=C sort)) &&
    pass "$source_tar holds the commit's tree" || fail "$source_tar is not the commit's tree: $out"
else
  fail "commit $commit of $buildinfo is not in $checkout"
fi
stamped=$(tar -xJOf "$release/$source_tar" "sorbel-$version/packaging/source-date-epoch")
[ "$stamped" = "$source_date" ] && pass "$source_tar carries the commit's time for a build from it" ||
  fail "$source_tar's packaging/source-date-epoch holds '$stamped', not $source_date"
times=$(tar -tvJf "$release/$source_tar" --full-time --utc | awk '{print $4 " " $5}' |
  while read -r when; do date -u -d "$when" +%s; done | sort -u)
[ "$times" = "$source_date" ] || fail "$source_tar: times other than the commit's ($source_date): $times"

# Every time: the packages' members and entries, the zip's entries (zip keeps
# even seconds: an odd time rounds up), and every program's header in the zip.
for deb in "$deb12" "$deb13"; do
  times=$(deb_times "$release/$deb" | sort -u)
  [ "$times" = "$source_date" ] && pass "every time in $deb is the commit's" ||
    fail "$deb: times other than the commit's ($source_date): $times"
done
zip_time=$((source_date + source_date % 2))
times=$(zip_times "$release/$zip" | sort -u)
[ "$times" = "$zip_time" ] && pass "every entry of $zip carries the commit's time" ||
  fail "$zip: times other than the commit's ($zip_time): $times"
mkdir -p "$scratch/zip" && unzip -q "$release/$zip" -d "$scratch/zip"
programs=$(find "$scratch/zip" -name '*.exe' -o -name '*.dll' | LC_ALL=C sort)
stamps=$(while IFS= read -r program; do echo "$(pe_time "$program") ${program#"$scratch/zip/"}"; done <<<"$programs")
if grep -q "/sorbel\.exe$" <<<"$programs" && [ -z "$(grep -v "^$source_date " <<<"$stamps")" ]; then
  pass "every program in $zip ($(wc -l <<<"$programs")) carries the commit's time in its header"
else
  fail "$zip: programs with another time than $source_date in their headers: $(grep -v "^$source_date " <<<"$stamps")"
fi

# No file the packages or the zip hold names a folder a build ran in: the
# clone's and its build folders, the roots' /src/sorbel and /out, the build
# folders of Qt, GMP and MPFR (two releases made from two folders differ in
# the first only).
for deb in "$deb12" "$deb13"; do mkdir -p "$scratch/$deb" && dpkg-deb -x "$release/$deb" "$scratch/$deb"; done
named=$(grep -r -a -l -F -e "$checkout" -e build-release/ -e /src/sorbel -e /out/build -e /var/tmp/ \
  "$scratch/$deb12" "$scratch/$deb13" "$scratch/zip" | sed "s|^$scratch/||")
[ -z "$named" ] && pass "no file of the packages and the zip names a folder the build ran in" ||
  fail "files naming a folder the build ran in: $named"

# The Debian 12 package passes the package checks here, on Debian 12.
"$here/deb_check.sh" "$release/$deb12" "$version+deb12" /usr/lib/qt6/bin/qtpaths &&
  pass "$deb12 passes the package checks on Debian 12" || fail "$deb12: the package checks on Debian 12"

# install_start_purge RELEASE DEB [COMMAND]: in a new minimal root of that
# Debian release, DEB installed with its dependencies alone, started until it
# shows its window, purged without a file left; then COMMAND, if any, in the
# same root (with /release the release folder, /tests this folder).
install_start_purge() {
  local name=$1 deb=$2
  shift 2
  d13_release=$name
  d13_new_root
  d13_enter "$d13_root" --ro-bind "$release" /release --ro-bind "$here" /tests -- /bin/bash -c '
    set -uo pipefail
    name=$1 deb=/release/$1 version=$2
    shift 2
    fail() { echo "FAIL: $*" >&2; exit 1; }
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive \
      apt-get install -y -qq --no-install-recommends "$deb" >/tmp/install.log 2>&1 ||
      { cat /tmp/install.log >&2; fail "apt-get install $deb"; }
    [ "$(dpkg-query -W -f "\${Status} \${Version}" sorbel)" = "install ok installed $version" ] ||
      fail "after the install: $(dpkg-query -W -f "\${Status} \${Version}" sorbel 2>&1)"
    shown=$(cd /tmp && SORBEL_EXIT_WHEN_SHOWN=1 QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/tmp \
      timeout 60 /usr/bin/sorbel 2>/tmp/start.log)
    grep -q "^shown_ns=" <<<"$shown" || { cat /tmp/start.log >&2; fail "sorbel did not show its window: $shown"; }
    echo "ok: $name installs with its dependencies alone and starts (${shown#*rss_kb=} kB resident)"
    files=$(dpkg-query -L sorbel | while read -r f; do [ -d "$f" ] || echo "$f"; done)
    [ "$(wc -l <<<"$files")" -ge 10 ] || fail "dpkg lists too few files of sorbel: $files"
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq sorbel >/tmp/purge.log 2>&1 ||
      { cat /tmp/purge.log >&2; fail "apt-get purge sorbel"; }
    status=$(dpkg-query -W -f "\${db:Status-Abbrev}" sorbel 2>/dev/null)
    case $status in ""|"un "*|"pn "*) ;; *) fail "after the purge, dpkg knows sorbel as \"$status\"";; esac
    left=$(while read -r f; do [ -e "$f" ] && echo "$f"; done <<<"$files")
    [ -z "$left" ] || fail "left after the purge: $left"
    echo "ok: $name purged, none of its $(wc -l <<<"$files") files left"
    [ $# -eq 0 ] || "$@"' sh "$deb" "$(dpkg-deb -f "$release/$deb" Version)" "$@" </dev/null
}
install_start_purge bookworm "$deb12" || fail "$deb12 on a new Debian 12 system"
# On Debian 13, the package checks run there too, after the purge, with Debian 13's lintian.
install_start_purge trixie "$deb13" /bin/sh -c '
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends lintian qt6-base-dev-tools \
    >/tmp/lintian-install.log 2>&1 || { cat /tmp/lintian-install.log >&2; exit 1; }
  /tests/deb_check.sh "/release/$1" "$2" /usr/lib/qt6/bin/qtpaths && echo "ok: $1 passes the package checks on Debian 13"' \
  sh "$deb13" "$version+deb13" || fail "$deb13 on a new Debian 13 system"

if [ "$failures" -gt 0 ]; then
  echo "FAIL: $failures check(s) of the release in $release failed" >&2
  exit 1
fi
echo "The release in $release passed every check"
