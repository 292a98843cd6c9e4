#include "probes/PictureWindow.h"

#include "gdi/TopDownBitmap.h"

namespace {
const wchar_t kClass[] = L"TessmarTestPicture";
}

CPictureWindow::CPictureWindow()
    : m_pic(FlatPicture(1, 1, 0xFFFFFF)), m_hReady(CreateEventW(NULL, FALSE, FALSE, NULL)),
      m_hPainted(CreateEventW(NULL, FALSE, FALSE, NULL)), m_hwnd(NULL), m_thread([this] { Run(); })
{
    WaitForSingleObject(m_hReady, 10000);
}

CPictureWindow::~CPictureWindow()
{
    if (m_hwnd != NULL)
        PostMessageW(m_hwnd, WM_CLOSE, 0, 0);
    m_thread.join();
    CloseHandle(m_hReady);
    CloseHandle(m_hPainted);
}

void CPictureWindow::Show(const LinePicture& pic)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pic = pic;
    }
    ResetEvent(m_hPainted);
    InvalidateRect(m_hwnd, NULL, FALSE);
    WaitForSingleObject(m_hPainted, 10000);
}

void CPictureWindow::Paint(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const BITMAPINFO bmi = TopDown32(m_pic.nWidth, m_pic.nHeight);
        SetDIBitsToDevice(hdc, 0, 0, m_pic.nWidth, m_pic.nHeight, 0, 0, 0, m_pic.nHeight, m_pic.pixels.data(), &bmi,
                          DIB_RGB_COLORS);
    }
    EndPaint(hwnd, &ps);
    GdiFlush();
    SetEvent(m_hPainted);
}

LRESULT CALLBACK CPictureWindow::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CPictureWindow* pThis = reinterpret_cast<CPictureWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    switch (message) {
    case WM_PAINT:
        pThis->Paint(hwnd);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

void CPictureWindow::Run()
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleW(NULL);
    wc.hCursor = LoadCursorW(NULL, IDC_ARROW);
    wc.lpszClassName = kClass;
    RegisterClassW(&wc);
    HWND hwnd = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kClass, L"", WS_POPUP, 0, 0,
                                GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), NULL, NULL,
                                wc.hInstance, NULL);
    if (hwnd != NULL) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        ShowWindow(hwnd, SW_SHOWNOACTIVATE);
        UpdateWindow(hwnd);
    }
    m_hwnd = hwnd;
    SetEvent(m_hReady);
    if (hwnd == NULL)
        return;
    MSG msg;
    while (GetMessageW(&msg, NULL, 0, 0) > 0)
        DispatchMessageW(&msg);
}
