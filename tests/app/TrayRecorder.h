// Stands in front of the shell: keeps a copy of every notify record the program passes, then
// hands the record on to the real Shell_NotifyIconW.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "tests/support/ShellScreen.h"

struct NotifyCall {
    DWORD dwMessage = 0;
    DWORD cbSize = 0;
    HWND hWnd = NULL;
    UINT uID = 0;
    UINT uFlags = 0;
    UINT uCallbackMessage = 0;
    bool bIcon = false;
    IconPicture icon;          // read at the call: the program destroys the icon right after
    std::wstring strTip;
    std::wstring strInfo;      // a balloon's text
    BOOL bResult = FALSE;
};

class CTrayRecorder {
public:
    CTrayRecorder();
    ~CTrayRecorder();
    CTrayRecorder(const CTrayRecorder&) = delete;
    CTrayRecorder& operator=(const CTrayRecorder&) = delete;

    const std::vector<NotifyCall>& Calls() const;
    void Clear();
};
