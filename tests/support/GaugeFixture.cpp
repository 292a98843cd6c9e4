#include "tests/support/GaugeFixture.h"

#include "gauge/ModulePath.h"
#include "probes/GaugeWindow.h"
#include "tests/support/Files.h"

std::wstring OwnIniPath()
{
    return IniPathFor(ModuleFilePath());
}

HWND GaugeWindowTest::OpenGauge(const std::string& strIniBody, int nCmdShow)
{
    WriteFileText(OwnIniPath(), "[Tessmar]\r\n" + strIniBody);
    m_hwnd = OpenProgramGauge(nCmdShow);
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
