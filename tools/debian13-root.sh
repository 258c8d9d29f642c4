# Debian 13 (trixie) root file systems made from this machine's Debian mirror,
# for scripts run as root on any Debian machine. Sourced, not run:
#
#   . tools/debian13-root.sh
#   d13_init              # $d13_cache, mmdebstrap, a clean-up on exit (trap EXIT)
#   d13_new_root [TAR]    # a fresh root from TAR (default: the minbase root of
#                         # d13_base, $d13_base_tar); its path in $d13_root
#   d13_copy_checkout "$d13_root" /src/sorbel
#   d13_enter "$d13_root" [--bind HOST PATH] [--ro-bind HOST PATH] \
#             [--env NAME=VALUE] -- COMMAND...
#   d13_sources [deb-src] # the root's apt sources, for more than the minbase root has
#
# d13_release=bookworm before d13_new_root makes a Debian 12 root instead (its
# own minbase tarball beside the other), as the release test does to install
# the Debian 12 package on a Debian 12 system of its own.
#
# Kept between runs in $SORBEL_CI_CACHE (default /var/cache/sorbel-ci), where
# it can be written: the minbase root as a tarball (made anew once a week) and
# the packages apt downloads inside a root. Where it cannot be written, $d13_cache
# is a scratch folder removed on exit. Every root is extracted anew from the
# tarball and removed on exit, so nothing one run installed is there for the next.

d13_release=trixie
d13_cache=
d13_scratch_cache=
d13_roots=()
d13_root=

d13_init() {
  [ "$(id -u)" -eq 0 ] || { echo "FAIL: run as root: a root file system is made and entered" >&2; exit 1; }
  if ! command -v mmdebstrap >/dev/null; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends mmdebstrap
  fi
  d13_mirror=$(d13_site Debian)
  d13_mirror=${d13_mirror:-http://deb.debian.org/debian/}
  d13_security=$(d13_site Debian-Security)
  d13_cache=${SORBEL_CI_CACHE:-/var/cache/sorbel-ci}
  if ! mkdir -p "$d13_cache/archives" 2>/dev/null || ! [ -w "$d13_cache" ]; then
    d13_cache=$(mktemp -d)  # no cache here: everything is made anew and removed after
    d13_scratch_cache=$d13_cache
    mkdir "$d13_cache/archives"
  fi
  trap d13_cleanup EXIT
}

d13_site() {  # d13_site LABEL: the first repository of that label apt knows
  apt-get indextargets --format '$(LABEL) $(REPO_URI)' 'Created-By: Packages' 2>/dev/null |
    awk -v label="$1" '$1 == label {print $2; exit}'
}

d13_sources() {  # d13_sources [deb|deb-src]: the root's sources.list lines
  local type=${1:-deb}
  echo "$type ${d13_mirror%/} $d13_release main"
  echo "$type ${d13_mirror%/} $d13_release-updates main"
  [ -z "$d13_security" ] || echo "$type ${d13_security%/} $d13_release-security main"
}

d13_base() {  # the minbase tarball, made anew when a week old, in $d13_base_tar
  d13_base_tar=$d13_cache/$d13_release-minbase.tar
  if [ -z "$(find "$d13_base_tar" -mtime -7 2>/dev/null)" ]; then
    echo "Making a Debian ($d13_release) minbase root from ${d13_mirror}"
    d13_sources |
      mmdebstrap --quiet --variant=minbase --include=ca-certificates "$d13_release" "$d13_cache/new.tar" - &&
      mv "$d13_cache/new.tar" "$d13_base_tar"
  fi
}

d13_new_root() {  # d13_new_root [TARBALL]: a fresh root from it (default the minbase one)
  local tarball=${1:-}
  [ -n "$tarball" ] || { d13_base; tarball=$d13_base_tar; }
  d13_root=$(mktemp -d /var/tmp/sorbel-$d13_release.XXXXXX)
  d13_roots+=("$d13_root")
  tar -C "$d13_root" -xf "$tarball"
}

d13_copy_checkout() {  # d13_copy_checkout ROOT PATH: this checkout's files (tracked,
  # and untracked ones git does not ignore) copied to PATH inside ROOT
  local dest=$1$2
  mkdir -p "$dest"
  git -C "$d13_checkout" ls-files -z --cached --others --exclude-standard | (cd "$d13_checkout" &&
    xargs -0 -r sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh |
    tar --null -T - -cf -) | tar -C "$dest" -xf -
}

# Runs COMMAND inside ROOT with a clean environment (PATH, HOME, LANG=C.UTF-8,
# TERM=dumb, CI from the caller, and each --env), in a mount namespace of its
# own, so every mount goes with it. The root is mounted onto itself, as / is on
# a real machine: the tests that make private mount namespaces of their own need
# it to be a mount point. --bind and --ro-bind mount a host folder at PATH.
d13_enter() {
  local root=$1 binds=() envs=()
  shift
  while [ $# -gt 0 ]; do
    case $1 in
      --bind|--ro-bind) binds+=("$1" "$2" "$3"); shift 3 ;;
      --env) envs+=("$2"); shift 2 ;;
      --) shift; break ;;
      *) echo "d13_enter: unknown option $1" >&2; return 2 ;;
    esac
  done
  unshare --mount --propagation private /bin/bash -c "$d13_enter_script" d13_enter "$root" \
    "$d13_cache/archives" "${#binds[@]}" ${binds[@]+"${binds[@]}"} "${#envs[@]}" ${envs[@]+"${envs[@]}"} "$@"
}
# Run by d13_enter in the new namespace (by bash -c, so COMMAND keeps the caller's stdin).
d13_enter_script='set -e
root=$1 archives=$2; shift 2
mount --bind "$root" "$root"
mount -t proc proc "$root/proc"
mount --rbind /sys "$root/sys"
mount --rbind /dev "$root/dev"
mount --bind "$archives" "$root/var/cache/apt/archives"
n=$1; shift
while [ "$n" -gt 0 ]; do
  mkdir -p "$root$3"
  mount --bind "$2" "$root$3"
  [ "$1" = --bind ] || mount -o remount,bind,ro "$root$3"
  shift 3; n=$((n - 3))
done
n=$1; shift
envs=("${@:1:n}"); shift "$n"
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
exec chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  HOME=/root LANG=C.UTF-8 TERM=dumb CI="${CI:-}" "${envs[@]}" "$@"'

d13_stop_leftovers() {  # processes a run left behind inside ROOT
  local p
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$1" ] && kill -9 "${p#/proc/}" 2>/dev/null
  done
  return 0
}

d13_cleanup() {
  local r
  for r in ${d13_roots[@]+"${d13_roots[@]}"}; do
    d13_stop_leftovers "$r"
    rm -rf --one-file-system "$r"
  done
  [ -z "$d13_scratch_cache" ] || rm -rf "$d13_scratch_cache"
}

d13_checkout=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
