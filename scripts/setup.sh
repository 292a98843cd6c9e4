#!/usr/bin/env bash
# Installs what building and testing Tessmar need, only when something is missing.
set -euo pipefail

packages=(cmake ninja-build python3 g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix binutils-mingw-w64
  # The second compiler: Clang and lld, with the MinGW-w64 headers and libraries above.
  clang lld
  googletest wine wine64 wine32:i386 xvfb xauth fonts-ipafont-gothic xdotool imagemagick x11-utils
  # Marlett, which draws the captions' close boxes; the locales the English and Japanese runs use.
  fonts-wine locales
  # X libraries Wine loads at run time; wine only recommends them, and text, cursors, input and
  # screen size depend on them.
  libxrender1 libxcursor1 libxi6 libxrandr2 libxfixes3)

# A package name may carry its architecture (wine32:i386); dpkg-query reports the two parts apart.
installed=$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}:${Architecture}\n' "${packages[@]}" 2>/dev/null |
  awk -v native="$(dpkg --print-architecture)" '$1 == "ii" { print $2; sub(":(" native "|all)$", "", $2); print $2 }' || true)
missing=$(printf '%s\n' "${packages[@]}" | grep -vxF -e "$installed" || true)

sudo=()
[[ $(id -u) == 0 ]] || sudo=(sudo)
if [[ -n $missing ]]; then
  apt_get() { "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq "$@"; }
  echo "setup: installing ${missing//$'\n'/ }"
  # apt's and dpkg's chatter is shown only when they fail.
  log=$(mktemp)
  dpkg --print-foreign-architectures | grep -qx i386 || "${sudo[@]}" dpkg --add-architecture i386
  # shellcheck disable=SC2086 # one word per package
  if ! { apt_get update && apt_get install -y --no-install-recommends $missing; } >"$log" 2>&1; then
    cat "$log" >&2
    exit 1
  fi
  rm -f "$log"
fi

# The English and the Japanese runs of the suite.
for locale in en_US ja_JP; do
  locale -a | grep -qx "$locale.utf8" || "${sudo[@]}" localedef -i "$locale" -f UTF-8 "$locale.UTF-8"
done
