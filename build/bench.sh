#!/usr/bin/env bash
# Sets up and builds the bench, then runs the four probe programs, each in a fresh process
# on a pseudo-terminal, as on a console, and says for each whether it exited 0.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${BENCH_BUILD_DIR:-$root/out}
"$root/build/setup.sh" || exit

programs=(loaderProbe-Static-NoDef loaderProbe-Static-Def loaderProbe-Dynamic-Def loaderProbe-Dynamic-NoDef)
statuses=()
failed=0
cd "$out/bin" || exit
for program in "${programs[@]}"; do
  "$root/build/run-on-console" "$out/wine-run" "$program.exe"
  status=$?
  statuses+=("$status")
  [ "$status" -eq 0 ] || failed=1
done
WINEPREFIX="$out/wineprefix" wineserver -k 2>/dev/null || true

for i in "${!programs[@]}"; do
  if [ "${statuses[$i]}" -eq 0 ]; then
    echo "${programs[$i]}: exited 0"
  else
    echo "${programs[$i]}: exited ${statuses[$i]}, not 0"
  fi
done
exit $failed
