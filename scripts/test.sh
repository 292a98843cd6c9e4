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

echo "== wine session"
wine_session_up --xvfb

# One build's ctest suite: on success ctest's summary, the tests that passed only on their
# second run, the tests skipped with their reasons and the robustness figures; on failure the
# whole log. A test gets a second run because Wine's X server can echo injected input back into
# a drag (docs/wine-testing.md); one that fails twice fails the suite.
run_suite() {
  local preset=$1 log=build/logs/test-$1.log
  echo "== test-$preset"
  if ! ctest --preset "$preset" -j2 --repeat until-pass:2 >"$log" 2>&1; then
    cat "$log"
    return 1
  fi
  sed -n '/tests passed/,$p' "$log"
  grep -F '***Failed' "$log" | sed 's/^/passed on its second run after: /' || true
  awk -f scripts/test-notes.awk "build/$preset/Testing/Temporary/LastTest.log"
}

run_suite mingw-x64
# The 32-bit run repeats the 64-bit one: its robustness tests run at a third of the reduced size.
TESSMAR_ROBUST=small run_suite mingw-x86
run_suite mingw-clang-x64
