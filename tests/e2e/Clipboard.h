// The clipboard as another process reads it, and the value a running copy copies to it.
#pragma once

#include <windows.h>

#include <string>

class CGaugeProcess;

// The Unicode text on the clipboard, or a marker in angle brackets when there is none.
std::wstring ClipboardText();
void PutOnClipboard(HWND hwndOwner, const std::wstring& str);
// The text the copy puts on the clipboard when asked now (ID_COPY_VALUE, sent).
std::wstring CopiedValue(const CGaugeProcess& gauge);
