#!/usr/bin/env bash
# The robustness suite at full size, then every benchmark, on a private X server. Prints the
# figures; the whole ctest output goes to build/logs/robust-full.log. Takes about half an hour.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/wine-env.sh
export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}

bash scripts/setup.sh
stage configure-x64 cmake --preset mingw-x64
stage build-x64 cmake --build --preset mingw-x64

echo "== wine session"
wine_session_up --xvfb

echo "== robustness suite, full size"
log=build/logs/robust-full.log
status=0
TESSMAR_ROBUST=full ctest --preset mingw-x64 -L robust -j2 --timeout 7200 -V >"$log" 2>&1 || status=$?
awk -f scripts/test-notes.awk "$log"
sed -n '/tests passed/,$p' "$log"

echo "== benchmarks"
wine64 build/mingw-x64/bin/bench_all.exe </dev/null
exit "$status"
