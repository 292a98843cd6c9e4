// Renders the real frames of a set of telling gauges to 32-bit bitmaps, with what the window
// region cuts away (and the key colour of the transparent mode) made transparent.
// Usage: tessmar_gallery OUTPUT_FOLDER
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "gauge/Dpi.h"
#include "gauge/ModulePath.h"
#include "gauge/Settings.h"
#include "gauge/Setup.h"
#include "gauge/View.h"
#include "gdi/GdiScoped.h"
#include "probes/GaugeWindow.h"
#include "tools/gallery/Bitmap.h"
#include "window/Shape.h"

namespace {

struct Picture {
    const wchar_t* pszName;
    const char* pszIni;  // keys over the defaults
    int nDpi = 0;        // drawn for a display at this DPI; 0 for 96
};

const Picture kPictures[] = {
    { L"half-degrees", "" },
    { L"quarter-degrees", "SHAPE_KIND=90\r\nTESSMAR_RADIUS=160\r\n" },
    { L"quarter-beyond-90", "SHAPE_KIND=90\r\nAWAY_F=90\r\nTESSMAR_RADIUS=160\r\n" },
    { L"full-degrees", "SHAPE_KIND=360\r\nTESSMAR_RADIUS=150\r\n" },
    { L"half-percent", "SOKUTEI_KIND=3\r\nTESSMAR_RADIUS=150\r\n" },
    { L"full-gradient", "SOKUTEI_KIND=4\r\nSHAPE_KIND=360\r\nTESSMAR_RADIUS=200\r\n" },
    { L"half-gradient", "SOKUTEI_KIND=4\r\nTESSMAR_RADIUS=160\r\n" },
    { L"half-radians-turned-30", "SOKUTEI_KIND=2\r\nTESSMAR_ANGLE=30000000\r\n" },
    { L"half-reversed", "REVERSE_F=1\r\nTESSMAR_RADIUS=130\r\n" },
    { L"half-upright-90", "TESSMAR_ANGLE=90000000\r\nTESSMAR_RADIUS=130\r\n" },
    { L"half-transparent", "LAYERED_DESIG=2\r\nTESSMAR_RADIUS=130\r\n" },
    { L"half-r60", "TESSMAR_RADIUS=60\r\n" },
    { L"half-r250", "TESSMAR_RADIUS=250\r\n" },
    { L"full-r250-smooth", "SHAPE_KIND=360\r\nTESSMAR_RADIUS=250\r\nANTIALIAS=1\r\n" },
    { L"half-degrees-150", "", 144 },
};

void WriteIni(const std::string& strKeys)
{
    const std::string strText = "[Tessmar]\r\nGENTEN_PT_X=640\r\nGENTEN_PT_Y=512\r\n" + strKeys;
    std::ofstream(IniPathFor(ModuleFilePath()).c_str(), std::ios::binary | std::ios::trunc) << strText;
}

void PumpMessages()
{
    MSG msg;
    while (PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Settings applied as the settings dialog applies them: loaded, then the frame rebuilt.
void ApplyIni(HWND hwnd, const char* pszKeys)
{
    WriteIni(pszKeys);
    LoadSaveSettings(true);
    if (g_view.m_nRadius < MinRadiusOf(g_view.m_nShapeKind))
        g_view.m_nRadius = MinRadiusOf(g_view.m_nShapeKind);
    UpdateRayLength();
    ChooseKeyColours();
    RebuildFrame(hwnd);
    PumpMessages();
}

// As on a display of that DPI: the program hears of it as of a move to such a monitor, and draws
// itself anew where the window is.
void DrawForDpi(HWND hwnd, int nDpi)
{
    RECT rc;
    GetWindowRect(hwnd, &rc);
    SendMessageW(hwnd, WM_DPICHANGED, MAKEWPARAM(nDpi, nDpi), reinterpret_cast<LPARAM>(&rc));
    PumpMessages();
}

// What the screen would show of the frame: the pixels inside the window's region, opaque.
bool SavePicture(HWND hwnd, const std::wstring& strPath)
{
    BITMAP bm;
    if (g_view.m_hbmFrame == NULL || GetObjectW(g_view.m_hbmFrame, sizeof(bm), &bm) == 0)
        return false;
    GalleryImage image = ReadBitmapPixels(g_view.m_hbmFrame, bm.bmWidth, bm.bmHeight);
    CGdiObj<HRGN> hrgn(CreateRectRgn(0, 0, 0, 0));
    GetWindowRgn(hwnd, hrgn);
    const COLORREF crKey = g_view.m_crKey;
    const DWORD rgbKey = (GetRValue(crKey) << 16) | (GetGValue(crKey) << 8) | GetBValue(crKey);
    const bool bKeyed = g_view.m_nLayeredMode == 2;
    for (int y = 0; y < image.cy; y++) {
        for (int x = 0; x < image.cx; x++) {
            DWORD& px = image.bits[(size_t)y * image.cx + x];
            const bool bShown = PtInRegion(hrgn, x, y) && !(bKeyed && px == rgbKey);
            px |= bShown ? 0xFF000000u : 0;
        }
    }
    return SaveBitmap32(strPath, image);
}

// A picture for a scaled display is drawn at its DPI and the gauge goes back to 96 after it.
bool SavePictureAt(HWND hwnd, const std::wstring& strPath, int nDpi)
{
    if (nDpi == 0)
        return SavePicture(hwnd, strPath);
    DrawForDpi(hwnd, nDpi);
    const bool bSaved = SavePicture(hwnd, strPath);
    DrawForDpi(hwnd, kBaseDpi);
    return bSaved;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) {
        std::fputws(L"usage: tessmar_gallery OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    const std::wstring strFolder = argv[1];
    WriteIni("");
    HWND hwnd = OpenProgramGauge(SW_SHOWNOACTIVATE);
    if (hwnd == NULL) {
        std::fputws(L"the gauge window could not be created\n", stderr);
        return 1;
    }
    PumpMessages();
    int nFailed = 0;
    for (const Picture& picture : kPictures) {
        ApplyIni(hwnd, picture.pszIni);
        const std::wstring strPath = strFolder + L"\\" + picture.pszName + L".bmp";
        if (SavePictureAt(hwnd, strPath, picture.nDpi)) {
            std::wprintf(L"%ls\n", picture.pszName);
        } else {
            std::fwprintf(stderr, L"%ls: not saved\n", picture.pszName);
            nFailed++;
        }
    }
    SendMessageW(hwnd, WM_CLOSE, 0, 0);
    return nFailed == 0 ? 0 : 1;
}
