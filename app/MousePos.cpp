#include "app/MousePos.h"

#include "app/Messages.h"
#include "app/PaintPacing.h"
#include "app/Plural.h"
#include "gauge/Value.h"
#include "gauge/View.h"

typedef BOOL(WINAPI* PFN_PhysicalToLogicalPointForPerMonitorDPI)(HWND hwnd, LPPOINT ppt);

// Looked up by name so that the program still starts on systems without it.
static PFN_PhysicalToLogicalPointForPerMonitorDPI FindPhysicalToLogical()
{
    return reinterpret_cast<PFN_PhysicalToLogicalPointForPerMonitorDPI>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "PhysicalToLogicalPointForPerMonitorDPI")));
}

void PhysicalToLogical(HWND hwnd, POINT& pt)
{
    static const PFN_PhysicalToLogicalPointForPerMonitorDPI pfn = FindPhysicalToLogical();
    POINT ptLogical = pt;
    if (pfn != NULL && pfn(hwnd, &ptLogical))
        pt = ptLogical;
}

void OnMousePos(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    // The others get the physical point unchanged: each converts it for its own window.
    if (wParam == 1)
        RelayMousePos(lParam);
    POINT pt = UnpackCursorPos(lParam);
    PhysicalToLogical(hwnd, pt);
    ScreenToClient(hwnd, &pt);
    const double dBefore = g_view.m_dMeasured;
    TrackCursor(pt, hwnd);
    NoteCursorPosition(g_view.m_dMeasured != dBefore);
}
