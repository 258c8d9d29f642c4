#!/usr/bin/env bash
# Instructions from process start to the first painted window, for the
# calculator and for two floors built by the same CMake, counted by callgrind in
# the same run under a private Xvfb: the toolkit's floor (a minimal Qt Widgets
# window) and the text floor (the calculator's captions in their designed faces
# on bare labels, under its menu bar: what drawing the design's text costs).
# Unlike the wall clock of startup.sh these do not depend on the load of the
# machine, nor on how fast the X server answers.
# Run by hand: bench/window/startup_instructions.sh
# BUILD_DIR chooses the build folder (default build-release, a Release build).
# Needs valgrind (Debian package valgrind) besides what the tests need.
set -euo pipefail
cd "$(dirname "$0")/../.."

command -v valgrind >/dev/null || { echo "needs valgrind: apt-get install valgrind" >&2; exit 1; }
build=${BUILD_DIR:-build-release}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" --target sorbel sorbel_floor_window sorbel_text_floor_window >/dev/null

work=$(mktemp -d)
# A display of its own, chosen by the server itself.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"

# Prints the instructions of one start of $1, up to its window shown. Only the
# program's own process counts: valgrind also follows what it forks.
count() {
  SORBEL_EXIT_WHEN_SHOWN=1 valgrind --tool=callgrind --callgrind-out-file=/dev/null \
    --log-file="$work/callgrind.%p" "$1" >/dev/null 2>&1 &
  local pid=$!
  wait "$pid"
  awk '/Collected :/ { print $4 }' "$work/callgrind.$pid"
}

floor=$(count "$build/bench/window/sorbel_floor_window")
text=$(count "$build/bench/window/sorbel_text_floor_window")
app=$(count "$build/app/sorbel")

awk -v f="$floor" -v t="$text" -v a="$app" 'BEGIN {
  printf "instructions from start to the first painted window (callgrind, Xvfb)\n"
  printf "  floor (minimal Qt window):       %7.1f M\n", f / 1e6
  printf "  text floor (its text on labels): %7.1f M   %.2f x the floor\n", t / 1e6, t / f
  printf "  sorbel:                          %7.1f M   %.2f x the floor, %.2f x the text floor\n", a / 1e6, a / f, a / t
}'
