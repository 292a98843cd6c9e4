#!/usr/bin/env bash
# ctest's runner for the scaled-display tests: runs one Windows program at the display DPI
# given first (120 for 125 %, 144 for 150 %, 192 for 200 %), in a copy of the test prefix made
# for that DPI and in a session of its own (private Xvfb, wineserver, virtual desktop), so that
# the rest of the suite keeps 96 DPI and runs on beside it.
set -euo pipefail
dpi=$1
shift
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The prefix of the session ctest runs in is the one copied.
base=${WINEPREFIX:-$here/../build/wine/test}
unset WINEPREFIX DISPLAY
TESSMAR_WINE_SESSION=$(basename "$base")-dpi$dpi
source "$here/wine-env.sh"
wine_dpi_prefix "$base" "$dpi" >"$WINEPREFIX.log" 2>&1 || { cat "$WINEPREFIX.log"; exit 1; }
wine_session_up --xvfb
# Not exec: the EXIT trap takes the session down after the program.
"$here/wine-run.sh" "$@"
