// Program-wide objects and names.
#pragma once

#include <windows.h>

#include "hook/HookMouse.h"

extern CHookMouse g_hookMouse;
extern UINT g_uTaskbarCreated;
extern wchar_t g_szWindowClass[100];
