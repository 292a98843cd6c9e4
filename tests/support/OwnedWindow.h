// The dialogs and pop-ups a window owns, found as the platform lists top-level windows.
#pragma once

#include <windows.h>

// The first top-level window of the class (such as "#32770", a dialog) that hwndOwner owns, in
// any process; with bShownOnly, only one that is visible. NULL when there is none.
HWND OwnedWindow(HWND hwndOwner, const wchar_t* pszClass, bool bShownOnly);
