#!/usr/bin/env bash
# ctest's emulator: runs one Windows program under Wine in the session already up, keeping its
# exit code.
[[ -n ${WINEPREFIX-} ]] || source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"

# A test may ask for a user interface language: Wine takes it from the Unix locale, and an
# unknown locale would quietly give English, so it must exist.
if [[ -n ${TESSMAR_LOCALE-} ]]; then
  if ! locale -a | grep -qix "$(sed 's/UTF-8$/utf8/I' <<<"$TESSMAR_LOCALE")"; then
    echo "wine-run.sh: the locale $TESSMAR_LOCALE is not installed (scripts/setup.sh makes it)" >&2
    exit 1
  fi
  export LC_ALL=$TESSMAR_LOCALE
fi

# The loader for a Windows program: 32-bit for a PE file made for i386, else 64-bit.
wine_loader_for() {
  local pe machine
  pe=$(od -An -tu4 -j60 -N4 "$1" 2>/dev/null | tr -d ' ')
  [[ -n $pe ]] && machine=$(od -An -tx2 -j$((pe + 4)) -N2 "$1" | tr -d ' ')
  if [[ ${machine-} == 014c ]]; then echo /usr/lib/wine/wine; else echo /usr/lib/wine/wine64; fi
}

exec "$(wine_loader_for "$1")" "$@" </dev/null
