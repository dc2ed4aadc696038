#!/usr/bin/env bash
# Measures what the repair of a library's TLS costs against the number of threads alive (1,
# 16 and 256, or those given): the same process, loading the same library on the legacy
# loader's state that tests/fixtures/repair lays out, with the repair and without it, in
# pairs under a Wine server that is already running, so that its start-up is in neither
# figure. Prints hyperfine's figures and, per thread count, the medians and their difference:
# the repair's cost. BENCH_RUNS sets the runs per command (default 30).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${BENCH_BUILD_DIR:-$root/out}
"$root/build/setup.sh" >/dev/null

export WINEPREFIX="$out/wineprefix" WINEDEBUG=-all
wineserver -k 2>/dev/null || true
wineserver -p
trap 'wineserver -k 2>/dev/null || true' EXIT

threads=${*:-1 16 256}
results=$(mktemp -d)
cd "$out/tests/fixtures"
for count in $threads; do
  hyperfine -N --warmup 3 --runs "${BENCH_RUNS:-30}" --export-json "$results/$count.json" \
    -n "$count threads, repair" "wine repairThreads.exe $count repair" \
    -n "$count threads, no repair" "wine repairThreads.exe $count no-repair"
done

python3 - "$results" $threads <<'PY'
import json, sys
folder, counts = sys.argv[1], sys.argv[2:]
print()
print("threads  with repair  without   repair costs")
for count in counts:
    with open(f"{folder}/{count}.json") as f:
        repair, plain = (r["median"] * 1000 for r in json.load(f)["results"])
    print(f"{count:>7}  {repair:8.1f} ms  {plain:6.1f} ms  {repair - plain:7.2f} ms")
PY
rm -rf "$results"
