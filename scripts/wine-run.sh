#!/usr/bin/env bash
# ctest's emulator: runs one Windows program under Wine in the session already up, keeping its
# exit code.
[[ -n ${WINEPREFIX-} ]] || source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
exec wine "$@" </dev/null
