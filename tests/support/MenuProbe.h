// Popup menus run their own modal loop: a timer inside it reads what the menu holds.
#pragma once

#include <windows.h>

// The visible popup menu window of the calling thread, or NULL while none is open.
HWND OpenMenuWindow();
