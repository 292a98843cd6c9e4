// Program-wide objects and names.
#pragma once

#include <windows.h>

#include "hook/HookMouse.h"

extern CHookMouse g_hookMouse;
extern UINT g_uTaskbarCreated;
extern HINSTANCE g_hInst;
extern wchar_t g_szTitle[100];
extern wchar_t g_szWindowClass[100];
extern POINT g_ptMenu;
extern HWND g_hSetteiDlg;
