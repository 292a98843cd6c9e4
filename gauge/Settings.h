// The INI file beside the program: read once on window creation, written once on close.
#pragma once

#include <windows.h>

extern COLORREF g_crCustColors[16];

void LoadSaveSettings(bool bLoad);

// Where a first start puts the centre on a primary screen of this size at this DPI: 128 units
// from its top-left corner, or less where the default gauge's window would reach past the screen.
POINT DefaultOriginFor(int nDpi, SIZE sizeScreen);
