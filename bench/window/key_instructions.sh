#!/usr/bin/env bash
# Instructions per key through the whole window (key event to repainted
# displays), counted by callgrind, so the figures do not depend on the load of
# the machine. Run by hand: bench/window/key_instructions.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/../.."
bench=${1:-build-release}/bench/window/window_key_bench
[ -x "$bench" ] || { echo "build $bench first (cmake --build <dir> --target window_key_bench)" >&2; exit 1; }

count() {  # instructions of one run of the named benchmark
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$bench" \
    --benchmark_filter="^KeyThroughWindowCounted/$1/iterations:$2\$" 2>&1 | awk '/Collected/ { print $4 }'
}

declare -A per_key
for chars in 0 2000 1000000; do
  few=$(count "$chars" 20)
  many=$(count "$chars" 120)
  # 100 more iterations of two keys each; set-up costs cancel out.
  per_key[$chars]=$(((many - few) / 200))
  printf 'tape of %7d characters: %8d instructions per key\n' "$chars" "${per_key[$chars]}"
done
awk -v e="${per_key[0]}" -v m="${per_key[1000000]}" 'BEGIN { printf "ratio 1M / empty: %.2f (target at most 1.5)\n", m / e }'
