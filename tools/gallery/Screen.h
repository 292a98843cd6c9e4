// The screen as its user sees it, read back for the gallery.
#pragma once

#include <windows.h>

#include "tools/gallery/Bitmap.h"

// The pixels of a screen rectangle (the part on the screen), opaque, each screen pixel nScale
// times across and down; with bCursor the arrow cursor drawn where the cursor is, as a
// screenshot tool shows it. Empty when nothing of it is on the screen.
GalleryImage ReadScreen(const RECT& rc, int nScale, bool bCursor);
// The same, once painting has finished: two reads in a row show the same pixels.
GalleryImage ReadSettledScreen(const RECT& rc, int nScale, bool bCursor);

RECT WindowRect(HWND hwnd);
RECT Inflated(RECT rc, int n);
RECT Joined(const RECT& rcA, const RECT& rcB);
