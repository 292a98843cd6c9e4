#!/usr/bin/env bash
# bench_all N times one after another (3 unless given) on a private X server, each run's output
# in build/logs/bench-K.log, then whether the runs agree: each figure's median within every
# other run's printed spread of its own. Run it on a quiet machine; takes about half an hour a run.
# Usage: scripts/bench.sh [N] [BIN] (BIN: a folder holding bench_all.exe and its peers, so
# that the runs can use one build while the tree is rebuilt; the 64-bit build's unless given).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
export TESSMAR_WINE_SESSION=bench
source scripts/wine-env.sh
runs=${1:-3}
bin=${2:-build/mingw-x64/bin}
[[ -x $bin/bench_all.exe ]] || { echo "no bench_all.exe in $bin: build the mingw-x64 preset" >&2; exit 1; }

wine_session_up --xvfb
mkdir -p build/logs
logs=()
for ((k = 1; k <= runs; k++)); do
  log=build/logs/bench-$k.log
  echo "== run $k of $runs ($(uptime | sed 's/.*load/load/'))"
  wine64 "$bin/bench_all.exe" </dev/null >"$log" 2>&1 || { tail -n 20 "$log"; exit 1; }
  grep '^summary ' "$log"
  logs+=("$log")
done
python3 scripts/bench-agree.py "${logs[@]}"
