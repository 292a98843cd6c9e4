#!/usr/bin/env bash
# ctest's emulator: runs one Windows program under Wine in the session already up, keeping its
# exit code.
[[ -n ${WINEPREFIX-} ]] || source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"

# The loader for a Windows program: 32-bit for a PE file made for i386, else 64-bit.
wine_loader_for() {
  local pe machine
  pe=$(od -An -tu4 -j60 -N4 "$1" 2>/dev/null | tr -d ' ')
  [[ -n $pe ]] && machine=$(od -An -tx2 -j$((pe + 4)) -N2 "$1" | tr -d ' ')
  if [[ ${machine-} == 014c ]]; then echo /usr/lib/wine/wine; else echo /usr/lib/wine/wine64; fi
}

exec "$(wine_loader_for "$1")" "$@" </dev/null
