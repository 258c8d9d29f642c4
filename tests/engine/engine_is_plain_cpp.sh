#!/usr/bin/env bash
# The engine is plain C++, linked by programs without Qt: nothing in engine/
# may include a Qt header, nor a project header from another folder (through
# which Qt would come in), nor link a Qt library.
#   engine_is_plain_cpp.sh <engine folder>
set -uo pipefail
engine=$1
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

mapfile -t sources < <(find "$engine" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.in' \))
[ ${#sources[@]} -gt 5 ] || { echo "FAIL: no engine sources in $engine" >&2; exit 1; }
while IFS= read -r line; do
  fail "Qt included: $line"
done < <(grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<(Q|Qt|q[a-z0-9_]*\.h)' "${sources[@]}")
while IFS= read -r line; do
  fail "a header from outside engine/: $line"
done < <(grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "${sources[@]}" | grep -vE '#[[:space:]]*include[[:space:]]*"engine/')
if grep -HnE 'Qt[0-9]*::|find_package\(Qt' "$engine/CMakeLists.txt" >&2; then fail "engine/CMakeLists.txt links Qt"; fi
[ "$failures" -eq 0 ] && echo "engine/: ${#sources[@]} files, plain C++"
exit $((failures > 0))
