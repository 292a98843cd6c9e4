#include "interact/Layout.h"

#include "gauge/Setup.h"
#include "gauge/View.h"
#include "render/Frame.h"

void PrepareShow(HWND hwnd)
{
    AnchorOrigin(hwnd);
    ClampOriginToScreen();
    RebuildFrame(hwnd);
}

void StoreClosingState(HWND hwnd)
{
    ReadTopmost(hwnd);
    AnchorOrigin(hwnd);
}

bool ReadTopmost(HWND hwnd)
{
    g_view.m_bTopmost = (GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    return g_view.m_bTopmost;
}
