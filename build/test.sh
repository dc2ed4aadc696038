#!/usr/bin/env bash
# Sets up and builds the bench, then runs every test under Wine through CTest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${BENCH_BUILD_DIR:-$root/out}
"$root/build/setup.sh"
status=0
ctest --test-dir "$out" --output-on-failure -j "$(nproc)" || status=$?
WINEPREFIX="$out/wineprefix" wineserver -k 2>/dev/null || true
exit $status
