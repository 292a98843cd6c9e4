#!/usr/bin/env bash
# Builds Tessmar (x64) and starts it under Wine, on the current display or, when there is none,
# on a private X server; saves a screenshot of the screen. Run it again on the same display for
# another copy. TESSMAR_LOCALE=ja_JP.UTF-8 starts it with a Japanese user interface.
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
# On a display of your own the session ends with this run unless other copies still run in it:
# they keep it, and the last run to end takes it down. A second run on the same display joins
# the session the first one started, so that the copies share one desktop and one cursor.
end_or_leave_session() {
  if [[ -n $(wine_tessmar_copies) ]]; then
    echo "other copies of Tessmar still run: the Wine session stays up for them"
  else
    wine_session_down
  fi
}
if wine_session_join; then
  echo "joining the Wine session already on $DISPLAY"
else
  wine_session_up
fi
[[ -n ${TESSMAR_XVFB_PID-} ]] || trap end_or_leave_session EXIT

mkdir -p build/run
# Copies share the hook only through the same Tesshook.dll file, so a file that did not change
# stays; a changed one is replaced rather than written into, since a running copy maps it.
for file in Tessmar.exe Tesshook.dll; do
  cmp -s "build/mingw-x64/bin/$file" "build/run/$file" ||
    cp --remove-destination "build/mingw-x64/bin/$file" "build/run/$file"
done
cd build/run
# Wine takes the user interface language from the locale; set-up made the Japanese one.
LC_ALL=${TESSMAR_LOCALE:-$LC_ALL} wine64 Tessmar.exe &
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
  echo "Tessmar is running; close it to end the session"
  wait "$tessmar" || true
fi
