# The times archives and programs carry, each as seconds since 1970, one a
# line: sourced by deb_package_test.sh and release_test.sh, which check that
# every one is the commit's.
#   ar_times FILE      each member's of an ar archive (a .deb): "!<arch>\n", then per
#                      member a 60-byte header with the time at byte 16 and the size
#                      at byte 48, then the member, padded to an even length
#   tar_times          each entry's of the tar archive on standard input
#   deb_times FILE     a .deb's: its members', and every entry's of its two tar archives
#   zip_times FILE     each entry's of a zip, read as UTC (zip keeps local times)
#   pe_time FILE       a Windows program's header's (TimeDateStamp, 8 bytes after the
#                      "PE\0\0" that the 4 bytes at 0x3c point to)
ar_times() {
  local at=8 size total
  total=$(stat -c %s "$1")
  while [ "$at" -lt "$total" ]; do
    dd if="$1" bs=1 skip=$((at + 16)) count=12 status=none | tr -d ' '
    echo
    size=$(dd if="$1" bs=1 skip=$((at + 48)) count=10 status=none | tr -d ' ')
    at=$((at + 60 + size + size % 2))
  done
}
tar_times() {
  tar -tv --full-time --utc | awk '{print $4 " " $5}' | while read -r when; do date -u -d "$when" +%s; done
}
deb_times() {
  ar_times "$1"
  dpkg-deb --ctrl-tarfile "$1" | tar_times
  dpkg-deb --fsys-tarfile "$1" | tar_times
}
zip_times() {
  TZ=UTC unzip -Z -T "$1" | awk '$7 ~ /^[0-9]+\.[0-9]+$/ {print $7}' | while read -r when; do
    date -u -d "${when:0:8} ${when:9:2}:${when:11:2}:${when:13:2}" +%s
  done
}
pe_time() {
  local header
  header=$(od -An -tu4 -j 60 -N4 "$1" | tr -d ' ')
  od -An -tu4 -j $((header + 8)) -N4 "$1" | tr -d ' '
}
