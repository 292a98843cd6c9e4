#include "app/GaugeCommands.h"

#include "app/LoupeWindow.h"
#include "app/Snap.h"
#include "app/Tray.h"
#include "dialogs/Settei.h"
#include "gauge/TrayIcons.h"
#include "gauge/View.h"
#include "interact/TwoLines.h"
#include "res/resource.h"
#include "window/Layout.h"

namespace {
struct BaseDirection {
    WORD wId;
    double dAngle;
};
// In the order an exact match is looked for.
const BaseDirection kBaseDirections[] = {
    { ID_BASE_RIGHT, 0.0 }, { ID_BASE_DOWN, 90.0 }, { ID_BASE_LEFT, 180.0 }, { ID_BASE_UP, 270.0 },
};
}

bool BaseAngleOfCommand(WORD wId, double& dAngle)
{
    for (const BaseDirection& d : kBaseDirections) {
        if (d.wId == wId) {
            dAngle = d.dAngle;
            return true;
        }
    }
    return false;
}

WORD CommandOfBaseAngle(double dAngle)
{
    for (const BaseDirection& d : kBaseDirections)
        if (d.dAngle == dAngle)
            return d.wId;
    return 0;
}

static void ToggleTopmost(HWND hwnd)
{
    g_view.m_bTopmost = !g_view.m_bTopmost;
    SetWindowPos(hwnd, g_view.m_bTopmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE);
    ReactivateSettingsDialog();
}

// Only the live layer changes: the next paint draws the arm or leaves it out.
static void ToggleArm(HWND hwnd)
{
    g_view.m_bArm = !g_view.m_bArm;
    InvalidateRect(hwnd, NULL, FALSE);
    ReactivateSettingsDialog();
}

// A hidden gauge comes back when its geometry is changed from the tray menu.
static void AfterGeometryCommand(HWND hwnd, WORD wId)
{
    // Centre and base to the cursor come as chords too, while the user works in another
    // program: they leave the focus where it is.
    const bool bKeepFocus = wId == ID_CENTRE_TO_CURSOR || wId == ID_BASE_TO_CURSOR;
    if (!bKeepFocus)
        ShowWindow(hwnd, SW_SHOWNORMAL);
    else if (!IsWindowVisible(hwnd))
        ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    InvalidateRect(hwnd, NULL, FALSE);
    ReactivateSettingsDialog();
    UpdateIconIndex();
    ModifyTrayIcon(hwnd, g_view.m_nIconIndex, 0);
}

bool OnGaugeCommand(HWND hwnd, WORD wId)
{
    double dAngle;
    if (wId == ID_TOPMOST) {
        ToggleTopmost(hwnd);
        return true;
    }
    if (wId == ID_ARM) {
        ToggleArm(hwnd);
        return true;
    }
    if (wId == ID_SNAP) {
        ToggleSnap(hwnd);
        ReactivateSettingsDialog();
        return true;
    }
    if (wId == ID_LOUPE) {
        ToggleLoupe(hwnd);
        ReactivateSettingsDialog();
        return true;
    }
    // Applied settings change the tray picture only when they changed the gauge's icon.
    if (wId == ID_SETTINGS_APPLIED) {
        if (UpdateIconIndex())
            ModifyTrayIcon(hwnd, g_view.m_nIconIndex, 0);
        return true;
    }
    if (wId == ID_HOLD) {
        ToggleHold(hwnd);
        return true;
    }
    const bool bBase = BaseAngleOfCommand(wId, dAngle);
    if (!bBase && wId != ID_REVERSE && wId != ID_CENTRE_TO_CURSOR && wId != ID_BASE_TO_CURSOR)
        return false;
    // Moved or turned, the gauge reads the cursor again.
    if (wId != ID_BASE_TO_CURSOR)
        LetReadingFollow(hwnd);
    if (wId == ID_REVERSE)
        ToggleReverse(hwnd);
    else if (bBase)
        SetBaseAngle(hwnd, dAngle);
    else if (wId == ID_CENTRE_TO_CURSOR)
        CentreToCursor(hwnd);
    else
        BaseToCursor(hwnd);
    AfterGeometryCommand(hwnd, wId);
    return true;
}
