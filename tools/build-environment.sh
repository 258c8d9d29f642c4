#!/bin/sh
# Prints the Debian packages a build on this system is made with: each
# PACKAGE and every installed package it depends on, one "name version" a
# line, sorted. What tools/release.sh records in a release's buildinfo, so
# that whoever rebuilds it can install the same versions.
#   tools/build-environment.sh PACKAGE...
set -eu
apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts \
  --no-breaks --no-replaces --no-enhances "$@" 2>/dev/null |
  sed -n 's/^<\{0,1\}\([^ <>]\{1,\}\)>\{0,1\}$/\1/p' | LC_ALL=C sort -u |
  xargs -r dpkg-query -W -f '${db:Status-Abbrev} ${binary:Package} ${Version}\n' 2>/dev/null |
  awk '$1 == "ii" {print $2, $3}' | LC_ALL=C sort -u
