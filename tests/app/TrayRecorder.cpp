/*
 * Records the notifications sent through g_pfnShellNotifyIcon while a CTrayRecorder exists, and
 * still passes each on to the real shell. The list and the hook are global, so recorders must not
 * overlap.
 */
#include "tests/app/TrayRecorder.h"

#include "app/Tray.h"

static std::vector<NotifyCall> s_calls;

static BOOL WINAPI RecordNotify(DWORD dwMessage, PNOTIFYICONDATAW pnid)
{
    NotifyCall call;
    call.dwMessage = dwMessage;
    call.cbSize = pnid->cbSize;
    call.hWnd = pnid->hWnd;
    call.uID = pnid->uID;
    call.uFlags = pnid->uFlags;
    call.uCallbackMessage = pnid->uCallbackMessage;
    call.bIcon = pnid->hIcon != NULL;
    call.icon = ReadIcon(pnid->hIcon);
    call.strTip = pnid->szTip;
    // The balloon text is copied only when NIF_INFO marks it as set; the tip is copied whatever
    // the flags say.
    if ((pnid->uFlags & NIF_INFO) != 0)
        call.strInfo = pnid->szInfo;
    call.bResult = Shell_NotifyIconW(dwMessage, pnid);
    s_calls.push_back(call);
    return call.bResult;
}

CTrayRecorder::CTrayRecorder()
{
    s_calls.clear();
    g_pfnShellNotifyIcon = RecordNotify;
}

CTrayRecorder::~CTrayRecorder()
{
    g_pfnShellNotifyIcon = Shell_NotifyIconW;
    s_calls.clear();
}

const std::vector<NotifyCall>& CTrayRecorder::Calls() const
{
    return s_calls;
}

void CTrayRecorder::Clear()
{
    s_calls.clear();
}
