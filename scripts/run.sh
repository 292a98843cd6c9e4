#!/usr/bin/env bash
# Builds Tessmar (x64) and starts it under Wine, on the current display or, when there is none,
# on a private X server; saves a screenshot of the screen.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
TESSMAR_WINE_SESSION=run
source scripts/wine-env.sh
export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}

echo "== setup"
bash scripts/setup.sh
stage configure-x64 cmake --preset mingw-x64
stage build-x64 cmake --build --preset mingw-x64 --target Tessmar Tesshook
echo "== wine session"
wine_session_up

mkdir -p build/run
cp build/mingw-x64/bin/Tessmar.exe build/mingw-x64/bin/Tesshook.dll build/run/
cd build/run
wine64 Tessmar.exe &
tessmar=$!
sleep 2
import -window root screenshot.png
echo "screenshot: $PWD/screenshot.png"

tessmar_exited() { [[ $(ps -o stat= -p "$tessmar") != [!Z]* ]]; }
if [[ -n ${TESSMAR_XVFB_PID-} ]]; then
  # Nobody sees this screen: close Tessmar (it quits on WM_CLOSE), then the trap takes the
  # session down.
  wine64 taskkill /im Tessmar.exe >/dev/null
  wine_wait_for tessmar_exited
else
  # On a real display Tessmar stays until its user closes it; the session goes down after.
  echo "Tessmar is running; close it to end the session"
  wait "$tessmar"
fi
