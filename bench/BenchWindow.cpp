// The least a Win32 program with a window does: register a class, create a borderless window,
// fill it with one colour on WM_PAINT, run the message loop. bench_startup compares Tessmar
// with it. Libraries named after the rectangle are loaded first, and "+gdiplus" starts GDI+,
// so that bench_startup can tell what each adds to the program's memory.
// Usage: bench_window X Y WIDTH HEIGHT [LIBRARY...] [+gdiplus]
#include <windows.h>

#include <cwchar>

#include "bench/PopupWindow.h"
#include "gdi/Gdiplus.h"

static const COLORREF kColour = 0xFFFF80;

// GDI+ started as Tessmar starts it, through the flat interface bound by name.
typedef int(WINAPI* PFN_GdiplusStartup)(ULONG_PTR*, const GdiplusStartupInputFlat*, void*);

static void StartGdiplus()
{
    HMODULE hmod = LoadLibraryW(L"gdiplus.dll");
    const auto pfn = hmod == NULL ? NULL
                                  : reinterpret_cast<PFN_GdiplusStartup>(
                                        reinterpret_cast<void*>(GetProcAddress(hmod, "GdiplusStartup")));
    ULONG_PTR ulToken = 0;
    const GdiplusStartupInputFlat input = { 1, NULL, FALSE, FALSE };
    if (pfn != NULL)
        pfn(&ulToken, &input, NULL);
}

// The words of the command line are taken one at a time, in place: the shell's splitter and
// the C++ library's strings would bring memory that the least window program does not hold.
static LPWSTR NextWord(LPWSTR& p)
{
    while (*p == L' ')
        p++;
    if (*p == L'\0')
        return NULL;
    LPWSTR pszWord = p;
    while (*p != L' ' && *p != L'\0')
        p++;
    if (*p == L' ')
        *p++ = L'\0';
    return pszWord;
}

// Loaded for the rest of the process, as a program that imports them would have them.
static void LoadNamed(LPWSTR p)
{
    while (LPWSTR pszWord = NextWord(p)) {
        if (lstrcmpW(pszWord, L"+gdiplus") == 0)
            StartGdiplus();
        else
            LoadLibraryW(pszWord);
    }
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        HBRUSH hbr = CreateSolidBrush(kColour);
        FillRect(hdc, &ps.rcPaint, hbr);
        DeleteObject(hbr);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE, LPWSTR pszCmdLine, int nCmdShow)
{
    int n[4] = { 0, 0, 100, 100 };
    LPWSTR p = pszCmdLine;
    for (int i = 0; i < 4; i++)
        if (LPWSTR pszWord = NextWord(p))
            n[i] = (int)std::wcstol(pszWord, nullptr, 10);
    LoadNamed(p);
    HWND hwnd = CreatePopup(hInstance, WndProc, L"TessmarBenchWindow", { n[0], n[1], n[0] + n[2], n[1] + n[3] });
    return hwnd != NULL ? RunShown(hwnd, nCmdShow) : 1;
}
