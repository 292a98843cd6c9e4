#include "copies/OwnerWatch.h"

#include "hook/Messages.h"

namespace {

// One wait at a time. The pool's callback reads the two windows, which change only while no
// wait is registered.
struct OwnerWait {
    HWND hwndGauge;
    HWND hwndOwner;
    HANDLE hProcess;
    HANDLE hWait;
    bool bEnded;   // found gone before any wait could start
};
OwnerWait g_wait = {};

void CALLBACK OnOwnerProcessEnded(PVOID pContext, BOOLEAN)
{
    const OwnerWait& wait = *static_cast<const OwnerWait*>(pContext);
    PostMessageW(wait.hwndGauge, WM_APP_OWNER_GONE, 0, reinterpret_cast<LPARAM>(wait.hwndOwner));
}

} // namespace

void StopWatchingOwner()
{
    // INVALID_HANDLE_VALUE: returns only once a callback under way has finished, so the
    // windows may change afterwards.
    if (g_wait.hWait != NULL)
        UnregisterWaitEx(g_wait.hWait, INVALID_HANDLE_VALUE);
    if (g_wait.hProcess != NULL)
        CloseHandle(g_wait.hProcess);
    g_wait = {};
}

void WatchOwnerWindow(HWND hwndGauge, HWND hwndOwner)
{
    if (hwndOwner == g_wait.hwndOwner && (g_wait.hWait != NULL || g_wait.bEnded))
        return;
    StopWatchingOwner();
    DWORD dwProcess = 0;
    if (hwndOwner == NULL || (GetWindowThreadProcessId(hwndOwner, &dwProcess) != 0 && dwProcess == GetCurrentProcessId()))
        return;
    g_wait.hwndGauge = hwndGauge;
    g_wait.hwndOwner = hwndOwner;
    g_wait.hProcess = dwProcess != 0 ? OpenProcess(SYNCHRONIZE, FALSE, dwProcess) : NULL;
    if (g_wait.hProcess != NULL
        && RegisterWaitForSingleObject(&g_wait.hWait, g_wait.hProcess, OnOwnerProcessEnded, &g_wait, INFINITE,
                                       WT_EXECUTEONLYONCE))
        return;
    // An owner that is gone has no process left to open. One that lives and still refuses stays
    // unwatched, or every report would bring the same refusal back.
    const bool bEnded = !IsWindow(hwndOwner);
    StopWatchingOwner();
    if (!bEnded)
        return;
    g_wait.hwndGauge = hwndGauge;
    g_wait.hwndOwner = hwndOwner;
    g_wait.bEnded = true;
    PostMessageW(hwndGauge, WM_APP_OWNER_GONE, 0, reinterpret_cast<LPARAM>(hwndOwner));
}

bool IsWatchedOwnerGone(LPARAM lParam)
{
    if (g_wait.hwndOwner == NULL || reinterpret_cast<HWND>(lParam) != g_wait.hwndOwner)
        return false;
    return g_wait.bEnded || WaitForSingleObject(g_wait.hProcess, 0) == WAIT_OBJECT_0;
}
