#!/usr/bin/env bash
# Builds GMP and MPFR for 64-bit Windows as DLLs from Debian 13's gmp and mpfr4
# sources, with Debian's mingw-w64, and installs both into PREFIX with their
# licences in share/doc. Run inside the root of in-root.sh, which keeps the
# result in its cache: usage: build-mpfr.sh GMP_VERSION MPFR_VERSION PREFIX
#
# The same sources give the same DLLs, whoever builds them and whenever: the
# build folder is always the same one, and the time stamp of each DLL's export
# table is its source's own time (GMP's latest Debian changelog entry, the
# newest file of MPFR's tarball).
set -euo pipefail
gmp_version=$1 mpfr_version=$2 prefix=$3
host=x86_64-w64-mingw32
work=/var/tmp/mpfr-build  # the root is made for this build alone
rm -rf "$work" && mkdir -p "$work"
cd "$work"
configure() {
  ./configure --quiet --build=x86_64-linux-gnu --host=$host --prefix="$prefix" \
    --enable-shared --disable-static CC=$host-gcc-posix "$@"
}

# GMP with Debian's patches: they leave out the manual (not free, so not in
# Debian's source), and the build files are remade for that, as Debian does.
# Generic x86-64 code, not tuned to this machine's processor.
apt-get source -qq -o APT::Sandbox::User=root "gmp=$gmp_version"
(cd gmp-*/ && export SOURCE_DATE_EPOCH="$(dpkg-parsechangelog -STimestamp)" &&
  autoreconf -fi >/dev/null 2>&1 && configure CC_FOR_BUILD=gcc &&
  make -j"${SORBEL_BUILD_JOBS:-2}" >/dev/null && make install-strip >/dev/null &&
  mkdir -p "$prefix/share/doc/gmp" && cp COPYING* "$prefix/share/doc/gmp/")

# MPFR as Debian ships it: its upstream tarball. Debian adds no patches to it
# (an empty series), and the mirror may lack its packaging tarball.
apt-get source -qq -o APT::Sandbox::User=root --tar-only "mpfr4=$mpfr_version"
mkdir mpfr && tar -C mpfr --strip-components=1 -xf mpfr4_*.orig.tar.*
(cd mpfr && export SOURCE_DATE_EPOCH="$(find . -type f -printf '%T@\n' | sort -n | tail -n 1 | cut -d. -f1)" &&
  configure --with-gmp="$prefix" && make -j"${SORBEL_BUILD_JOBS:-2}" >/dev/null && make install-strip >/dev/null)

rm -rf "$prefix"/lib/*.la "$prefix/share/info" "$prefix/share/doc/mpfr/examples" "$work"
