#include "tests/support/GaugeFixture.h"

#include "app/Globals.h"
#include "app/Window.h"
#include "gauge/ModulePath.h"
#include "tests/support/Files.h"

std::wstring OwnIniPath()
{
    return IniPathFor(ModuleFilePath());
}

static BOOL CALLBACK FindGauge(HWND hwnd, LPARAM lParam)
{
    wchar_t szClass[100];
    GetClassNameW(hwnd, szClass, 100);
    if (lstrcmpW(szClass, g_szWindowClass) != 0)
        return TRUE;
    *reinterpret_cast<HWND*>(lParam) = hwnd;
    return FALSE;
}

HWND GaugeWindowTest::OpenGauge(const std::string& strIniBody, int nCmdShow)
{
    WriteFileText(OwnIniPath(), "[Tessmar]\r\n" + strIniBody);
    HINSTANCE hinst = GetModuleHandleW(NULL);
    LoadNames(hinst);
    RegisterGaugeClass(hinst);
    if (!CreateGaugeWindow(hinst, nCmdShow))
        return NULL;
    m_hwnd = NULL;
    EnumThreadWindows(GetCurrentThreadId(), FindGauge, reinterpret_cast<LPARAM>(&m_hwnd));
    PumpMessages();
    return m_hwnd;
}

void GaugeWindowTest::PumpMessages()
{
    MSG msg;
    while (PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT)
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void GaugeWindowTest::CloseGauge()
{
    if (m_hwnd != NULL && IsWindow(m_hwnd))
        SendMessageW(m_hwnd, WM_CLOSE, 0, 0);
    m_hwnd = NULL;
    PumpMessages();
}

void GaugeWindowTest::TearDown()
{
    CloseGauge();
}
