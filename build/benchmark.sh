#!/usr/bin/env bash
# Times the four probe programs against their floor and lists the image sizes.
#
# The floor (build/floor/) is images of the bench's shape that do nothing: a static program
# bound to three libraries and a dynamic one that loads and frees them, with the bench's TLS
# template, image settings and system imports. hyperfine runs the pair under one Wine server
# that stays up throughout, so that the server's start-up is in neither figure: the floor as
# static, static, dynamic, dynamic, and the bench's programs in their order, every output
# going to a file. It prints the ratio of the two mean times, then the sizes.
#
# BENCH_RUNS sets the number of timed runs of each (default 30), after 3 warm-up runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${BENCH_BUILD_DIR:-$root/out}
runs=${BENCH_RUNS:-30}
"$root/build/setup.sh"

results=$out/benchmark
mkdir -p "$results"
export WINEPREFIX=$out/wineprefix
run=$out/wine-run

# One persistent Wine server for every run, ended when the script ends.
wineserver -k 2>/dev/null || true
wineserver -p
trap 'wineserver -k 2>/dev/null || true' EXIT
(cd "$out/floor" && "$run" floor-Static.exe >/dev/null)

sequence() {
  local dir=$1
  shift
  local command="cd $(printf '%q' "$dir")"
  for image in "$@"; do
    command+=" && $(printf '%q' "$run") $image.exe > $(printf '%q' "$results/$image.out")"
  done
  printf '%s' "$command"
}
floor=$(sequence "$out/floor" floor-Static floor-Static floor-Dynamic floor-Dynamic)
bench=$(sequence "$out/bin" loaderProbe-Static-NoDef loaderProbe-Static-Def loaderProbe-Dynamic-Def loaderProbe-Dynamic-NoDef)

hyperfine --style basic --warmup 3 --runs "$runs" --export-json "$results/times.json" \
  --command-name floor "$floor" --command-name programs "$bench"

python3 - "$results/times.json" <<'PYTHON'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
floor, programs = results["floor"], results["programs"]
print("floor    mean %.1f ms, median %.1f ms" % (floor["mean"] * 1e3, floor["median"] * 1e3))
print("programs mean %.1f ms, median %.1f ms" % (programs["mean"] * 1e3, programs["median"] * 1e3))
print("ratio programs/floor: %.2fx (mean), %.2fx (median)" % (programs["mean"] / floor["mean"], programs["median"] / floor["median"]))
PYTHON

echo "image sizes (bytes):"
for image in "$out"/bin/PeerModule{1,2,3}{Def,NoDef}.dll "$out"/bin/loaderProbe-{Static,Dynamic}-{Def,NoDef}.exe \
    "$out"/floor/FloorLibrary{1,2,3}.dll "$out"/floor/floor-{Static,Dynamic}.exe; do
  printf '%8d  %s\n' "$(stat -c %s "$image")" "${image#"$out"/}"
done
