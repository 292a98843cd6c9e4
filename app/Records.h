// Sizes of the records handed to the shell and to the colour dialog.
#pragma once

#include <windows.h>

#include <commdlg.h>
#include <shellapi.h>

// The notify record in the form that ends with the item GUID (no balloon icon).
constexpr DWORD kcbNotifyRecord = NOTIFYICONDATAW_V3_SIZE;

#if !defined(_WIN64)
static_assert(kcbNotifyRecord == 952, "32-bit notify record");
static_assert(sizeof(CHOOSECOLORW) == 36, "32-bit colour record");
#endif
