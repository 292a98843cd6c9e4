// Which window owns the mouse hook, read from the hook library's shared section.
#pragma once

#include <windows.h>

// The owner as the library that this process has loaded holds it; the copies started beside
// this test load the same file and so share the section. NULL when there is none.
HWND HookOwner();
