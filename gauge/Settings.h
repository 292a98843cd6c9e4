// The INI file beside the program: read once on window creation, written once on close.
#pragma once

#include <windows.h>

extern COLORREF g_crCustColors[16];

void LoadSaveSettings(bool bLoad);
