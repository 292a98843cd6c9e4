// Private window messages of the gauge; the hook library defines the two it posts.
#pragma once

#include "hook/HookMouse.h"

#define WM_APP_TRAYICON      0x8081
#define WM_APP_HOOK_TAKEOVER 0x80FC
// Posted to a copy by its wait on the hook owner's process: lParam is the owner's window.
#define WM_APP_OWNER_GONE    0x80FE
// Sent by the copy that holds the chords to each shown copy: the reply is the centre's screen
// position, packed as a cursor position.
#define WM_APP_CENTRE_QUERY  0x8090
// Posted to itself by a copy some of whose chords the system refused: wParam has a bit per slot.
#define WM_APP_CHORDS_REFUSED 0x8091
