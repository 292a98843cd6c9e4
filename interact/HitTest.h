// What lies under the cursor: the rotate handle, the size handle, or the gauge's body.
#pragma once

#include <windows.h>

// Points are client coordinates; the handle regions are kept centre-relative.
bool OnTurnHandle(POINT pt);
bool OnSizeHandle(POINT pt);

// Index into m_hcurSize of the double arrow along the line from the centre to (dx, dy).
int SizeCursorIndex(int dx, int dy);
// Shows the spiral or the double arrow over a handle; FALSE when pt is on neither.
BOOL SetDragCursor(POINT pt, BOOL bPressed);
// Sub-menu of the popup menu that a right click opens: 1 on the rotate handle, else 0.
int PopupMenuIndex(POINT pt);
// The drag mode a button press at pt starts (size handle first, then rotate handle, then body).
int PressDragMode(POINT pt, bool bCtrl);
