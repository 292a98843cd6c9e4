// The real gauge window, created in the test process from an INI written beside the test.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

std::wstring OwnIniPath();

class GaugeWindowTest : public ::testing::Test {
protected:
    void TearDown() override;

    // Writes the INI (section header added), creates the window as the program does.
    HWND OpenGauge(const std::string& strIniBody, int nCmdShow = SW_SHOWNOACTIVATE);
    // WM_CLOSE as the user gives it; returns once the window is gone and the loop would end.
    void CloseGauge();
    void PumpMessages();

    HWND m_hwnd = NULL;
};
