#!/usr/bin/env bash
# Installs what building and testing Tessmar need, only when something is missing.
set -euo pipefail

packages=(cmake ninja-build python3 g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix binutils-mingw-w64
  googletest wine wine64 xvfb xauth fonts-ipafont-gothic xdotool imagemagick x11-utils
  # X libraries Wine loads at run time; wine only recommends them, and text, cursors, input and
  # screen size depend on them.
  libxrender1 libxcursor1 libxi6 libxrandr2 libxfixes3)

installed=$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${packages[@]}" 2>/dev/null |
  awk '$1 == "ii" { print $2 }' || true)
missing=$(printf '%s\n' "${packages[@]}" | grep -vxF -e "$installed" || true)
[[ -z $missing ]] && exit 0

sudo=()
[[ $(id -u) == 0 ]] || sudo=(sudo)
apt_get() { "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq "$@"; }
echo "setup: installing ${missing//$'\n'/ }"
# apt's and dpkg's chatter is shown only when they fail.
log=$(mktemp)
# shellcheck disable=SC2086 # one word per package
if ! { apt_get update && apt_get install -y --no-install-recommends $missing; } >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
rm -f "$log"
