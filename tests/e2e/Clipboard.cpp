#include "tests/e2e/Clipboard.h"

#include "res/resource.h"
#include "tests/e2e/Driver.h"

namespace {

// The clipboard's sequence number changes when its writer empties it, while the writer still
// holds it open to put the text on.
bool OpenClipboardSoon()
{
    for (int i = 0; i < 100; i++) {
        if (OpenClipboard(NULL))
            return true;
        Sleep(10);
    }
    return false;
}

} // namespace

std::wstring ClipboardText()
{
    std::wstring str;
    if (!OpenClipboardSoon())
        return L"<clipboard busy>";
    if (HANDLE h = GetClipboardData(CF_UNICODETEXT)) {
        if (const wchar_t* p = static_cast<const wchar_t*>(GlobalLock(h))) {
            str = p;
            GlobalUnlock(h);
        }
    } else {
        str = L"<no text>";
    }
    CloseClipboard();
    return str;
}

void PutOnClipboard(HWND hwndOwner, const std::wstring& str)
{
    if (!OpenClipboard(hwndOwner))
        return;
    EmptyClipboard();
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, (str.size() + 1) * sizeof(wchar_t));
    lstrcpyW(static_cast<wchar_t*>(GlobalLock(h)), str.c_str());
    GlobalUnlock(h);
    SetClipboardData(CF_UNICODETEXT, h);
    CloseClipboard();
}

std::wstring CopiedValue(const CGaugeProcess& gauge)
{
    SendMessageW(gauge.Window(), WM_COMMAND, ID_COPY_VALUE, 0);
    return ClipboardText();
}
