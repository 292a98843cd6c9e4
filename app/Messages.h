// Private window messages of the gauge; the hook library defines the two it posts.
#pragma once

#include "hook/HookMouse.h"

#define WM_APP_TRAYICON      0x8081
#define WM_APP_HOOK_TAKEOVER 0x80FC
