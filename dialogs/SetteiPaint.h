// The colour swatches and handle previews of the settings dialog.
#pragma once

#include <windows.h>

class CSetteiDlg;

// Redraws the five bitmaps from the working copy and hands each to its static.
void PaintSwatches(HWND hDlg, const CSetteiDlg& d);
