#!/usr/bin/env bash
# Start-up of the calculator against the toolkit's floor (a minimal Qt Widgets
# window built by the same CMake), in the same run, under a private Xvfb, with
# the text floor's time for reference (startup_instructions.sh says what it is):
# wall time from process start to the window exposed and painted, and resident
# memory at that moment. Run by hand: bench/window/startup.sh [runs]
# BUILD_DIR chooses the build folder (default build-release, a Release build).
set -euo pipefail
cd "$(dirname "$0")/../.."

runs=${1:-15}
build=${BUILD_DIR:-build-release}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" --target sorbel sorbel_floor_window sorbel_text_floor_window >/dev/null

# A display number nobody uses, and wait until its socket is there.
n=$((200 + RANDOM % 300))
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.05; done

# Prints "<microseconds to shown> <resident kB>" for one start of $1.
measure() {
  local start out shown rss
  start=$(date +%s%N)
  out=$(DISPLAY=":$n" SORBEL_EXIT_WHEN_SHOWN=1 "$1" 2>/dev/null)
  shown=${out#shown_ns=}
  shown=${shown%% *}
  rss=${out##*rss_kb=}
  echo "$(((shown - start) / 1000)) $rss"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

floor_bin="$build/bench/window/sorbel_floor_window"
text_bin="$build/bench/window/sorbel_text_floor_window"
app_bin="$build/app/sorbel"
# One start of each first, so all find the libraries and fonts in the page cache.
measure "$floor_bin" >/dev/null
measure "$text_bin" >/dev/null
measure "$app_bin" >/dev/null

floor=() text=() app=()
for _ in $(seq "$runs"); do
  floor+=("$(measure "$floor_bin")")
  text+=("$(measure "$text_bin")")
  app+=("$(measure "$app_bin")")
done

floor_us=$(printf '%s\n' "${floor[@]}" | cut -d' ' -f1 | median)
floor_kb=$(printf '%s\n' "${floor[@]}" | cut -d' ' -f2 | median)
text_us=$(printf '%s\n' "${text[@]}" | cut -d' ' -f1 | median)
app_us=$(printf '%s\n' "${app[@]}" | cut -d' ' -f1 | median)
app_kb=$(printf '%s\n' "${app[@]}" | cut -d' ' -f2 | median)

awk -v fu="$floor_us" -v fk="$floor_kb" -v tu="$text_us" -v au="$app_us" -v ak="$app_kb" -v runs="$runs" 'BEGIN {
  printf "start-up to window shown, median of %d runs under Xvfb\n", runs
  printf "  floor (minimal Qt window): %7.1f ms  %7.1f MB resident\n", fu / 1000, fk / 1024
  printf "  text floor (its text):     %7.1f ms\n", tu / 1000
  printf "  sorbel:                    %7.1f ms  %7.1f MB resident\n", au / 1000, ak / 1024
  printf "  ratio sorbel / floor:      %7.2f x    %7.2f x   (target at most 1.30)\n", au / fu, ak / fk
}'
