#!/usr/bin/env bash
# Builds the Debian package from the build folder, as `cpack -G DEB` does, and
# checks it as the archive would (deb_check.sh). Then builds it once more
# under another umask, time zone and language: the two must be the same bytes,
# and every time in them the commit's.
#   deb_package_test.sh <build folder> <scratch folder> <Debian version> <configured install prefix>
#                       <Qt's qtpaths> <the commit's time, or empty>
set -uo pipefail
build=$1 scratch=$2 version=$3 prefix=$4 qtpaths=$5 source_date=$6
here=$(cd "$(dirname "$0")" && pwd)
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

# make_package FOLDER: the package of the build, made by cpack into FOLDER; its path in $deb
make_package() {
  rm -rf "$1" && mkdir -p "$1" || exit 1
  if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$1" >"$1/cpack.log" 2>&1; then
    cat "$1/cpack.log" >&2
    echo "FAIL: cpack" >&2
    exit 1
  fi
  local debs=("$1"/*.deb)
  [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: not exactly one package: ${debs[*]}" >&2; exit 1; }
  deb=${debs[0]}
}

# The build knows the commit's time (from git, or the source archive) and
# gives it to cpack, so the second package is made with no SOURCE_DATE_EPOCH
# at all. A copy of the tree without its history knows none: then both are
# made with one given, and still nothing else of the two runs may reach them.
given=
if [ -z "$source_date" ]; then
  given=1700000000 source_date=1700000000
  echo "The build knows no commit time: both packages made with SOURCE_DATE_EPOCH=$given"
fi
time_for_cpack() { if [ -n "$given" ]; then export SOURCE_DATE_EPOCH=$given; else unset SOURCE_DATE_EPOCH; fi; }

(time_for_cpack; make_package "$scratch/a") || exit 1
first=$(echo "$scratch"/a/*.deb)
"$here/deb_check.sh" "$first" "$version" "$qtpaths" || failures=$((failures + 1))

(time_for_cpack; umask 077; export TZ=Pacific/Kiritimati LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8
  make_package "$scratch/b") || exit 1
second=$(echo "$scratch"/b/*.deb)
cmp "$first" "$second" || fail "two packages of one build differ (umask 022 and 077, two time zones and languages)"

# Every time in the package: its three ar members', and every entry's of its
# two tar archives.
. "$here/archive_times.sh"
times=$(deb_times "$first" | sort -u)
[ "$times" = "$source_date" ] || fail "times in the package other than the commit's ($source_date): $times"

exit $((failures > 0))
