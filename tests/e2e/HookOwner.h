// Which window owns the mouse hook, read from the hook library's shared section.
#pragma once

#include <windows.h>

// The owner as the library beside the test holds it; the copies started beside the test load
// the same file and so share the section. NULL when there is none.
HWND HookOwner();
