// Program-wide objects and names.
#pragma once

#include <windows.h>

extern UINT g_uTaskbarCreated;
extern wchar_t g_szWindowClass[100];
