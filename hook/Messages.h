// The gauge's private window messages, all of them: the hook library posts two, the program
// the rest.
#pragma once

#include <windows.h>

constexpr UINT WM_APP_TRAYICON = 0x8081;
constexpr UINT WM_APP_HOOK_TAKEOVER = 0x80FC;
// Posted to the hook's owner by a copy that finds it alive: lParam is the copy's window.
constexpr UINT WM_APP_PLURAL = 0x80FD;
// Posted to a copy by its wait on the hook owner's process: lParam is the owner's window.
constexpr UINT WM_APP_OWNER_GONE = 0x80FE;
constexpr UINT WM_APP_MOUSEPOS = 0x80FF;
// Sent by the copy that holds the chords to each shown copy: the reply is the centre's screen
// position, packed as a cursor position.
constexpr UINT WM_APP_CENTRE_QUERY = 0x8090;
// Posted to itself by a copy some of whose chords the system refused: wParam has a bit per slot.
constexpr UINT WM_APP_CHORDS_REFUSED = 0x8091;
