# shellcheck shell=bash
# Sourced by the other scripts: Wine's environment for Tessmar, and a session (X server, prefix,
# wineserver, virtual desktop) to bring up and take down.
TESSMAR_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
TESSMAR_DESKTOP=Tessmar
TESSMAR_SCREEN=1280x1024
# No Mono or Gecko installers; no menu entries written into $HOME.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" WINEARCH=win64
# Wine converts file names and arguments with the Unix locale, and takes the user interface
# language from it: the same on every machine, English. The tests of the Japanese texts ask
# wine-run.sh for ja_JP.UTF-8 (UTF-8 too, so paths convert alike).
export LC_ALL=C.UTF-8
# One prefix per use (test, run): tests never meet a Tessmar that run.sh started.
export WINEPREFIX=$TESSMAR_ROOT/build/wine/${TESSMAR_WINE_SESSION:-test}

# With the 32-bit Wine installed, Debian's `wine` is the 32-bit loader and starts a 64-bit
# program as a second process through start.exe; the 64-bit loader starts it directly.
TESSMAR_WINE64=/usr/lib/wine/wine64
TESSMAR_WINE32=/usr/lib/wine/wine
wine64() { "$TESSMAR_WINE64" "$@"; }

# Runs a program (not a shell function: errexit stops short of one run like this) with its
# output in build/logs; on failure shows the end of the log.
stage() {
  local name=$1 log=$TESSMAR_ROOT/build/logs/$1.log
  shift
  mkdir -p "${log%/*}"
  echo "== $name"
  "$@" >"$log" 2>&1 || { tail -n 60 "$log"; echo "== $name failed, log: $log"; return 1; }
}

# Retries a command for up to 30 s.
wine_wait_for() {
  local i
  for ((i = 0; i < 300; i++)); do "$@" >/dev/null 2>&1 && return; sleep 0.1; done
  echo "timed out waiting for: $*" >&2
  return 1
}

# Starts a private Xvfb on a free display (Xvfb picks it and reports it once it accepts clients).
wine_start_xvfb() {
  local displayfile
  displayfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${TESSMAR_SCREEN}x24" 3>"$displayfile" </dev/null >"$WINEPREFIX.xvfb.log" 2>&1 &
  TESSMAR_XVFB_PID=$!
  wine_wait_for test -s "$displayfile"
  DISPLAY=:$(<"$displayfile")
  export DISPLAY
  rm -f "$displayfile"
}

# Marks a finished, verified prefix and names the loaders that started programs in it; a new
# name when the set-up below changes makes every existing prefix start afresh. A prefix made
# before the 32-bit Wine was installed starts no program: it is made again too.
TESSMAR_PREFIX_STAMP=.tessmar-ready-5

# The loaders installed here: the 64-bit one always, the 32-bit one with wine32.
wine_loaders() {
  echo wine64
  if [[ -x $TESSMAR_WINE32 ]]; then echo wine32; fi
}

# Creates the prefix once and sets its registry. The dialogs' font "ＭＳ Ｐゴシック" and Wine's
# UI font (menus, tooltips, captions: "MS Shell Dlg", which Wine substitutes with Tahoma, a font
# this machine lacks) both become IPA P Gothic, so that Japanese text shows on every machine.
wine_init_prefix() {
  rm -rf "$WINEPREFIX"
  wine64 wineboot --init || return 1
  wineserver -w
  # Marlett draws the captions' close boxes. Debian's Wine 8 does not read the folder fonts-wine
  # puts it in (it looks for /usr/share/wine/../fonts); the prefix's own font folder it reads.
  cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/" || return 1
  # regedit reads non-ASCII names only from UTF-16LE with a BOM.
  { printf '\xff\xfe'; iconv -f UTF-8 -t UTF-16LE <<EOF
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"ＭＳ Ｐゴシック"="IPAPGothic"
"Tahoma"="IPAPGothic"

[HKEY_CURRENT_USER\Software\Wine\Explorer]
"Desktop"="$TESSMAR_DESKTOP"

[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]
"$TESSMAR_DESKTOP"="$TESSMAR_SCREEN"
EOF
  } >"$WINEPREFIX/drive_c/tessmar.reg"
  wine64 regedit /S 'C:\tessmar.reg' || return 1
  rm "$WINEPREFIX/drive_c/tessmar.reg"
  local font
  for font in 'ＭＳ Ｐゴシック' Tahoma; do
    wine64 reg query 'HKCU\Software\Wine\Fonts\Replacements' /v "$font" | grep IPAPGothic ||
      { echo "the replacement of $font is missing from the registry" >&2; return 1; }
  done
  # Each loader must start a program of its bitness here (the 32-bit one finds its own cmd.exe
  # in the prefix's 32-bit system folder).
  wine64 cmd.exe /c exit || { echo "the 64-bit loader starts no program in $WINEPREFIX" >&2; return 1; }
  if [[ -x $TESSMAR_WINE32 ]]; then
    "$TESSMAR_WINE32" cmd.exe /c exit || { echo "the 32-bit loader starts no program in $WINEPREFIX" >&2; return 1; }
  fi
  wineserver -w # writes the registry to disk
  wine_loaders >"$WINEPREFIX/$TESSMAR_PREFIX_STAMP"
}

# Ready when finished with every loader that is installed now.
wine_prefix_ready() {
  [[ -e $WINEPREFIX/$TESSMAR_PREFIX_STAMP ]] && [[ $(<"$WINEPREFIX/$TESSMAR_PREFIX_STAMP") == "$(wine_loaders)" ]]
}

# Makes $WINEPREFIX a copy of the ready prefix $1. The system folders (over a gigabyte of DLLs
# that Wine only reads) are hard links to the original's files; everything else, the registry
# among it, is a copy of its own.
wine_copy_prefix() {
  local base=$1
  rm -rf "$WINEPREFIX"
  cp -al "$base" "$WINEPREFIX"
  find "$WINEPREFIX" -type f -links +1 \
    -not -path "$WINEPREFIX/drive_c/windows/system32/*" \
    -not -path "$WINEPREFIX/drive_c/windows/syswow64/*" \
    -not -path "$WINEPREFIX/drive_c/windows/winsxs/*" \
    -exec sh -c 'for f; do cp -p "$f" "$f.copy" && mv -f "$f.copy" "$f"; done' sh {} +
}

# Makes $WINEPREFIX a copy of the ready prefix $1 whose display DPI (LogPixels) is $2, once: a
# copy (about a second) instead of a new prefix (about 13). The DPI is set before any session
# of the copy starts, so that the desktop, the tray and every program see it from their start.
wine_dpi_prefix() {
  local base=$1 dpi=$2 stamp=.tessmar-dpi-$2
  wine_prefix_ready && [[ -e $WINEPREFIX/$stamp && ! $base/$TESSMAR_PREFIX_STAMP -nt $WINEPREFIX/$stamp ]] && return
  [[ -e $base/$TESSMAR_PREFIX_STAMP ]] || { echo "no ready prefix to copy at $base" >&2; return 1; }
  wine_copy_prefix "$base"
  rm -f "$WINEPREFIX"/.tessmar-dpi-*
  # The copy's own server, without a display: reg.exe needs neither desktop nor explorer.
  DISPLAY='' wine64 reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f
  wineserver -w
  touch "$WINEPREFIX/$stamp"
}

# Brings a session up: a private Xvfb with --xvfb or when there is no DISPLAY, else the current
# display. Installs wine_session_down as the EXIT trap.
wine_session_up() {
  trap wine_session_down EXIT
  mkdir -p "${WINEPREFIX%/*}"
  if [[ ${1-} == --xvfb || -z ${DISPLAY-} ]]; then wine_start_xvfb; fi
  # A server left by a killed run still holds the desktop of a display that is gone.
  wineserver -k 2>/dev/null && wineserver -w
  if ! wine_prefix_ready; then
    echo "creating the Wine prefix $WINEPREFIX (once; log: $WINEPREFIX.log)"
    wine_init_prefix </dev/null >"$WINEPREFIX.log" 2>&1 ||
      { tail -n 20 "$WINEPREFIX.log"; echo "creating the Wine prefix failed" >&2; return 1; }
  fi
  # Debian's wineserver quits with its last process, and a desktop closes a second after its last
  # program: a persistent server and a console that waits forever on a FIFO keep both up. Started
  # first and detached, Wine's own processes never hold the pipes of ctest.
  wineserver -p </dev/null >/dev/null 2>&1
  rm -f "$WINEPREFIX.fifo"
  mkfifo "$WINEPREFIX.fifo"
  setsid "$TESSMAR_WINE64" cmd.exe <>"$WINEPREFIX.fifo" >/dev/null 2>&1 &
  setsid "$TESSMAR_WINE64" explorer "/desktop=$TESSMAR_DESKTOP,$TESSMAR_SCREEN" </dev/null >/dev/null 2>&1 &
  wine_wait_for xdotool search --name "^$TESSMAR_DESKTOP - Wine desktop\$"
}

# Pids of this user's processes in this prefix whose command line matches the extended regular
# expression, case-insensitively; with a second argument, only those on that X display.
wine_prefix_pids() {
  local dir
  for dir in /proc/[0-9]*; do
    tr '\0' '\n' 2>/dev/null <"$dir/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX" || continue
    [[ -z ${2-} ]] || tr '\0' '\n' 2>/dev/null <"$dir/environ" | grep -qxF "DISPLAY=$2" || continue
    tr '\0' ' ' 2>/dev/null <"$dir/cmdline" | grep -qiE -- "$1" && echo "${dir#/proc/}"
  done
  return 0
}

# The running copies of Tessmar (any program file named Tessmar*.exe) in this prefix.
wine_tessmar_copies() { wine_prefix_pids '(^|[\/ ])tessmar[^\/ ]*\.exe( |$)'; }

# True when a session of this prefix already shows its desktop on the current display: the
# caller may use it as it is.
wine_session_join() {
  [[ -n ${DISPLAY-} && -n $(wine_prefix_pids "/desktop=$TESSMAR_DESKTOP," "$DISPLAY") ]]
}

# Takes down what wine_session_up started: every process of this prefix, and its own Xvfb.
wine_session_down() {
  wineserver -k 2>/dev/null && wineserver -w
  if [[ -n ${TESSMAR_XVFB_PID-} ]]; then
    kill "$TESSMAR_XVFB_PID" 2>/dev/null
    wait "$TESSMAR_XVFB_PID" 2>/dev/null
  fi
  return 0
}
