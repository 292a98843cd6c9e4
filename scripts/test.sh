#!/usr/bin/env bash
# Builds Tessmar for x64 and x86 and runs the x64 tests under Wine, on a private X server.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/wine-env.sh
export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}

echo "== setup"
bash scripts/setup.sh
stage configure-x64 cmake --preset mingw-x64
stage build-x64 cmake --build --preset mingw-x64
stage configure-x86 cmake --preset mingw-x86
stage build-x86 cmake --build --preset mingw-x86
stage package-x86 cmake --build --preset mingw-x86 --target package
stage check-package-x86 python3 tests/package/check_package.py build/mingw-x86/dist/Tessmar-*-win32.zip \
  i686-w64-mingw32-objdump build/mingw-x86/dist/unzipped
echo "mingw-x86: built and packaged; its programs are not started and its tests do not run (no 32-bit Wine here)"

echo "== wine session"
wine_session_up --xvfb

echo "== test-x64"
log=build/logs/test-x64.log
if ctest --preset mingw-x64 -j2 --no-tests=error >"$log" 2>&1; then
  sed -n '/tests passed/,$p' "$log"
  echo "== robustness figures (reduced size; bash scripts/robust.sh runs the full size)"
  awk -f scripts/robust-figures.awk build/mingw-x64/Testing/Temporary/LastTest.log
else
  cat "$log"
  exit 1
fi
