#include "app/WndProc.h"

#include "app/About.h"
#include "app/GaugeCommands.h"
#include "app/Globals.h"
#include "app/Keyboard.h"
#include "app/LoupeWindow.h"
#include "app/Mouse.h"
#include "app/MousePos.h"
#include "app/PaintPacing.h"
#include "app/PopupMenu.h"
#include "app/Snap.h"
#include "app/Tray.h"
#include "app/WindowSetup.h"
#include "copies/Hotkeys.h"
#include "copies/Plural.h"
#include "dialogs/Settei.h"
#include "gauge/Settings.h"
#include "gauge/Value.h"
#include "gauge/View.h"
#include "hook/Messages.h"
#include "interact/Drag.h"
#include "res/resource.h"
#include "window/Layout.h"
#include "window/Shape.h"

static void OnCreate(HWND hwnd)
{
    LoadSaveSettings(true);
    SetUpWindow(hwnd);
    ReadRefreshRate(hwnd);
    AddTrayIcon(hwnd, g_view.m_nIconIndex);
    g_hookMouse.Set(hwnd);
    FollowHookWithChords(hwnd);
    JoinRunningCopies(hwnd);
}

static void OnClose(HWND hwnd)
{
    const bool bOwner = g_hookMouse.Release(hwnd);
    // Let go before the heir is told to take the hook, so that it can take the chords too.
    FollowHookWithChords(hwnd);
    LeaveInstances(hwnd, bOwner);
    HideLoupe(hwnd);
    StoreClosingState(hwnd);
    LoadSaveSettings(false);
    DeleteTrayIcon(hwnd);
    DestroyWindow(hwnd);
}

static void OnPaint(HWND hwnd)
{
    NotePaint();
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    PaintGauge(hdc);
    EndPaint(hwnd, &ps);
    // Once the gauge's picture is on the screen, where the loupe may show it.
    UpdateLoupe(hwnd);
    // Once the plain reading is on the screen.
    SearchNewestPosition(hwnd);
}

// Maximising neither moves nor resizes the gauge.
static void OnGetMinMaxInfo(HWND hwnd, MINMAXINFO* pmmi)
{
    WINDOWPLACEMENT wp = {};
    wp.length = sizeof(wp);
    if (!GetWindowPlacement(hwnd, &wp))
        return;
    const RECT& rc = wp.rcNormalPosition;
    pmmi->ptMaxSize = { rc.right - rc.left, rc.bottom - rc.top };
    pmmi->ptMaxPosition = { rc.left, rc.top };
}

static void OnShow(HWND hwnd)
{
    PrepareShow(hwnd);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    InvalidateRect(hwnd, NULL, FALSE);
    ReactivateSettingsDialog();
    ModifyTrayIcon(hwnd, g_view.m_nIconIndex, 0);
}

static bool OnCommand(HWND hwnd, WORD wId)
{
    switch (wId) {
    case IDM_ABOUT:
        ShowAboutBox(hwnd);
        return true;
    case IDM_EXIT:
        SendMessageW(hwnd, WM_CLOSE, 0, 0);
        return true;
    case ID_SETTINGS:
        OpenSettingsDialog(hwnd);
        ForgetOwnWindows();
        return true;
    case ID_SETTINGS_CLOSED:
        CloseSettingsDialog();
        return true;
    case ID_SHOW:
        OnShow(hwnd);
        return true;
    case ID_HIDE:
        ShowWindow(hwnd, SW_HIDE);
        ModifyTrayIcon(hwnd, g_view.m_nIconIndex, 1);
        return true;
    case ID_COPY_VALUE:
        CopyValueToClipboard(hwnd);
        return true;
    }
    return OnGaugeCommand(hwnd, wId);
}

LRESULT CALLBACK GaugeWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The shell was restarted and lost the icon; the message still goes on to the default.
    if (message == g_uTaskbarCreated)
        AddTrayIcon(hwnd, g_view.m_nIconIndex);
    switch (message) {
    case WM_CREATE:
        OnCreate(hwnd);
        return 0;
    case WM_APP_HOOK_TAKEOVER:
        TakeHook(hwnd);
        return 0;
    case WM_APP_OWNER_GONE:
        OnOwnerGone(hwnd, lParam);
        return 0;
    case WM_APP_PLURAL:
        OnPluralMessage(hwnd, wParam, lParam);
        ForgetOwnWindows();
        return 0;
    case WM_APP_MOUSEPOS:
        OnMousePos(hwnd, wParam, lParam);
        return 0;
    case WM_HOTKEY:
        OnHotKey(hwnd, wParam);
        return 0;
    case WM_TIMER:
        if (wParam == kChordTimer)
            OnChordTimer(hwnd);
        else if (wParam == kSnapRestTimer)
            OnSnapRestTimer(hwnd);
        else
            break;
        return 0;
    case WM_APP_CENTRE_QUERY:
        return PackedCentreOnScreen(hwnd);
    case WM_APP_CHORDS_REFUSED:
        ShowTrayBalloon(hwnd, ChordsRefusedText(wParam).c_str());
        return 0;
    case WM_DESTROY:
        g_view.m_outlineShown.Forget();
        PostQuitMessage(0);
        return 0;
    case WM_SIZE:
        if (wParam == SIZE_MINIMIZED || wParam == SIZE_MAXIMIZED) {
            PostMessageW(hwnd, WM_COMMAND, wParam == SIZE_MINIMIZED ? ID_HIDE : ID_SHOW, 0);
            return 0;
        }
        break;
    case WM_PAINT:
        OnPaint(hwnd);
        return 0;
    case WM_SHOWWINDOW:
        if (!wParam)
            HideLoupe(hwnd);
        break;
    case WM_CLOSE:
        OnClose(hwnd);
        return 0;
    case WM_DISPLAYCHANGE:
        ReadRefreshRate(hwnd);
        ScreenChanged();
        break;
    case WM_ERASEBKGND:
        return 1;
    case WM_SETCURSOR:
        if (OnSetCursor(hwnd, lParam))
            return 0;
        break;
    case WM_DPICHANGED:
        ChangeDpi(hwnd, LOWORD(wParam), reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_GETMINMAXINFO:
        OnGetMinMaxInfo(hwnd, reinterpret_cast<MINMAXINFO*>(lParam));
        return 0;
    case WM_KEYDOWN:
        if (OnKeyDown(hwnd, wParam))
            return 0;
        break;
    case WM_COMMAND:
        if (OnCommand(hwnd, LOWORD(wParam)))
            return 0;
        break;
    case WM_INITMENUPOPUP:
        AdjustPopupMenu(hwnd, reinterpret_cast<HMENU>(wParam));
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(hwnd, wParam);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_MBUTTONDOWN:
        OnButtonDown(hwnd, wParam);
        return 0;
    case WM_LBUTTONUP:
    case WM_MBUTTONUP:
        OnButtonUp(hwnd);
        return 0;
    case WM_CAPTURECHANGED:
        EndDrag(hwnd);
        return 0;
    case WM_RBUTTONDOWN:
        ShowGaugeMenu(hwnd);
        return 0;
    case WM_APP_TRAYICON:
        if (OnTrayMouse(hwnd, lParam))
            return 0;
        break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}
