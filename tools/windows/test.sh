#!/usr/bin/env bash
# Builds the calculator for 64-bit Windows (build.sh) and tests it under Wine,
# on an X server of its own, inside the Debian 13 root of in-root.sh with Wine
# added (wine-tests.sh says what is tested). Run as root on Debian 12, from a
# clone:
#
#   tools/windows/test.sh [PART...]       (PART: ctest keys colours user; all by default)
#
# SORBEL_KEYS_SEED and SORBEL_CTEST_ARGS are passed on to wine-tests.sh.
# Screenshots of the program as a user meets it are left in
# build-windows/screenshots/ (SORBEL_WINDOWS_OUT names another folder than
# build-windows/) to be looked at.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
checkout=$(cd "$here/../.." && pwd)
out=${SORBEL_WINDOWS_OUT:-$checkout/build-windows}

"$here/build.sh"
rm -rf "$out/screenshots" "$out/keys-mismatch"
"$here/in-root.sh" --out "$out" --wine \
  env SORBEL_KEYS_SEED="${SORBEL_KEYS_SEED:-}" SORBEL_CTEST_ARGS="${SORBEL_CTEST_ARGS:-}" \
  tools/windows/wine-tests.sh "$@"
echo "Windows: every test passed under Wine"
