// Another program's window for the line finder to look at: a picture over the whole screen,
// below every topmost window, served by a thread of its own so that the mouse hook hears the
// moves over it while the caller waits.
#pragma once

#include <windows.h>

#include <mutex>
#include <thread>

#include "probes/LinePicture.h"

class CPictureWindow {
public:
    CPictureWindow();
    ~CPictureWindow();
    CPictureWindow(const CPictureWindow&) = delete;
    CPictureWindow& operator=(const CPictureWindow&) = delete;

    bool Ok() const { return m_hwnd != NULL; }
    HWND Window() const { return m_hwnd; }
    // Shows the picture, which covers the screen from its top-left corner, and returns once
    // the window has painted it.
    void Show(const LinePicture& pic);

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void Run();
    void Paint(HWND hwnd);

    std::mutex m_mutex;
    LinePicture m_pic;
    HANDLE m_hReady;
    HANDLE m_hPainted;
    HWND m_hwnd;
    std::thread m_thread;
};
