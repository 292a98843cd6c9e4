#!/usr/bin/env bash
# Builds Tessmar with MinGW-w64 for x64 and x86 and with Clang for x64, and runs the tests of
# each build under Wine, on a private X server.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/wine-env.sh
export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}

echo "== setup"
bash scripts/setup.sh
for preset in mingw-x64 mingw-x86 mingw-clang-x64; do
  stage "configure-$preset" cmake --preset "$preset"
  stage "build-$preset" cmake --build --preset "$preset"
done

# The shared prefix is made once; each suite runs in a copy of it with a session of its own
# (private Xvfb, wineserver, virtual desktop), so the three suites run side by side without
# sharing a screen, a cursor or a clipboard.
echo "== wine session"
wine_session_up --xvfb
wine_session_down
trap - EXIT
base=$WINEPREFIX

# One build's ctest suite, in its own session: on success ctest's summary, the tests that passed
# only on their second run, the tests skipped with their reasons and the robustness figures; on
# failure the whole log. A test gets a second run because Wine's X server can echo injected input
# back into a drag (docs/wine-testing.md); one that fails twice fails the suite.
run_suite() (
  local preset=$1 log=build/logs/test-$1.log
  export WINEPREFIX=$base-$preset
  wine_copy_prefix "$base"
  unset DISPLAY
  wine_session_up --xvfb
  echo "== test-$preset"
  if ! ctest --preset "$preset" -j2 --repeat until-pass:2 >"$log" 2>&1; then
    cat "$log"
    return 1
  fi
  sed -n '/tests passed/,$p' "$log"
  grep -F '***Failed' "$log" | sed 's/^/passed on its second run after: /' || true
  awk -f scripts/test-notes.awk "build/$preset/Testing/Temporary/LastTest.log"
)

# The 32-bit run repeats the 64-bit one: its robustness tests run at a third of the reduced size.
pids=()
for preset in mingw-x64 mingw-x86 mingw-clang-x64; do
  if [[ $preset == mingw-x86 ]]; then robust=small; else robust=${TESSMAR_ROBUST-}; fi
  TESSMAR_ROBUST=$robust run_suite "$preset" >"build/logs/summary-$preset.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || status=1
done
cat build/logs/summary-mingw-x64.log build/logs/summary-mingw-x86.log build/logs/summary-mingw-clang-x64.log
exit "$status"
