// Starts the real program on the desktop that tessmar_wallpaper drew, and takes pictures of
// its windows. Usage: tessmar_shots PROGRAM_FOLDER OUTPUT_FOLDER [ja]
// PROGRAM_FOLDER holds Tessmar.exe and Tesshook.dll; its Tessmar.ini is overwritten. The
// program speaks the user interface language of the locale it runs under: with "ja" (under
// ja_JP.UTF-8) only the dialogs are taken, named for Japanese; else everything, the dialogs
// named for English.
#include <cstdio>
#include <string>

#include "res/resource.h"
#include "tools/gallery/Program.h"
#include "tools/gallery/Scene.h"
#include "tools/gallery/Screen.h"
#include "tools/gallery/Shots.h"

namespace {

const char kIniA[] = "GENTEN_PT_X=260\r\nGENTEN_PT_Y=800\r\nTESSMAR_RADIUS=150\r\nREVERSE_F=1\r\n";
const char kIniB[] = "GENTEN_PT_X=1020\r\nGENTEN_PT_Y=800\r\nTESSMAR_RADIUS=150\r\n"
                     "TESSMAR_ANGLE=180000000\r\n";

// Wine does not hand the hook the move that takes the cursor out of a window, only the next
// one: the pixel beside first, then the point, then the point again.
void PutCursorAt(POINT pt)
{
    for (LONG x : { pt.x - 1, pt.x, pt.x }) {
        SetCursorPos(x, pt.y);
        Sleep(50);
    }
}

RECT AroundApex()
{
    return { scene::ptC.x - 30, scene::ptC.y - 30, scene::ptC.x + 30, scene::ptC.y + 30 };
}

// The same gauge with its arm on, lying along the triangle's side to the apex; off again after.
void ShootArm(CAlbum& album, const CTessmar& gauge, const RECT& rc)
{
    gauge.Command(ID_ARM);
    PutCursorAt(scene::ptC);
    album.Save(L"desktop-arm", ReadSettledScreen(rc, 1, true));
    gauge.Command(ID_ARM);
    PutCursorAt(scene::ptC);
}

// The loupe beside the cursor at the apex: the corner magnified, the crosshair on the cursor's
// pixel and the measured direction along the side from A; off again after.
void ShootLoupe(CAlbum& album, const CTessmar& gauge)
{
    gauge.Command(ID_LOUPE);
    PutCursorAt(scene::ptC);
    HWND hwndLoupe = WaitForWindow(L"TessmarLoupe", gauge.ProcessId());
    if (hwndLoupe == NULL)
        album.Missing(L"desktop-loupe", L"the loupe did not show");
    else
        album.Save(L"desktop-loupe", ReadSettledScreen(Inflated(Joined(AroundApex(), WindowRect(hwndLoupe)), 20), 1, true));
    gauge.Command(ID_LOUPE);
    PutCursorAt(scene::ptC);
}

void ShootGauges(CAlbum& album, CTessmar& gaugeA, CTessmar& gaugeB)
{
    PutCursorAt(scene::ptC);
    const RECT rcA = Joined(Inflated(WindowRect(gaugeA.Window()), 20), AroundApex());
    album.Save(L"desktop-gauge", ReadSettledScreen(rcA, 1, true));
    ShootArm(album, gaugeA, rcA);
    ShootLoupe(album, gaugeA);

    gaugeB.WriteIni(kIniB);
    if (!gaugeB.Start()) {
        album.Missing(L"desktop-two-copies", L"the second copy did not start");
        return;
    }
    PutCursorAt(scene::ptC);
    const RECT rcAB = Joined(rcA, Inflated(WindowRect(gaugeB.Window()), 20));
    album.Save(L"desktop-two-copies", ReadSettledScreen(rcAB, 1, true));
    gaugeB.Close();
}

// Opens a dialog with a command to the gauge, takes its picture and dismisses it.
void ShootDialog(CAlbum& album, const CTessmar& gauge, WORD wCommand, const std::wstring& strName)
{
    gauge.Command(wCommand);
    HWND hDlg = WaitForWindow(L"#32770", gauge.ProcessId());
    if (hDlg == NULL) {
        album.Missing(strName.c_str(), L"the dialog did not open");
        return;
    }
    album.Save(strName.c_str(), ReadSettledScreen(WindowRect(hDlg), 1, false));
    PostMessageW(hDlg, WM_COMMAND, IDCANCEL, 0);
    WaitUntil([&gauge] { return ShownWindows(L"#32770", gauge.ProcessId()).empty(); });
}

} // namespace

void CAlbum::Save(const wchar_t* pszName, const GalleryImage& image)
{
    if (image.bits.empty())
        Missing(pszName, L"the screen could not be read");
    else if (SaveBitmap32(m_strFolder + L"\\" + pszName + L".bmp", image))
        std::wprintf(L"%ls\n", pszName);
    else
        Missing(pszName, L"not written");
}

void CAlbum::Missing(const wchar_t* pszName, const wchar_t* pszWhy)
{
    std::fwprintf(stderr, L"%ls: %ls\n", pszName, pszWhy);
    m_missing.push_back(pszName);
}

int wmain(int argc, wchar_t** argv)
{
    const bool bJapanese = argc == 4 && lstrcmpW(argv[3], L"ja") == 0;
    if (argc != 3 && !bJapanese) {
        std::fputws(L"usage: tessmar_shots PROGRAM_FOLDER OUTPUT_FOLDER [ja]\n", stderr);
        return 2;
    }
    const std::wstring strLanguage = bJapanese ? L"-ja" : L"-en";
    wchar_t szProgram[MAX_PATH], szOut[MAX_PATH];
    GetFullPathNameW(argv[1], MAX_PATH, szProgram, NULL);
    GetFullPathNameW(argv[2], MAX_PATH, szOut, NULL);
    CAlbum album(szOut);
    CTessmar gaugeA(szProgram), gaugeB(szProgram);
    gaugeA.WriteIni(kIniA);
    if (!gaugeA.Start()) {
        std::fputws(L"Tessmar did not start\n", stderr);
        return 1;
    }
    if (!bJapanese)
        ShootGauges(album, gaugeA, gaugeB);
    ShootDialog(album, gaugeA, ID_SETTINGS, L"settings-dialog" + strLanguage);
    ShootDialog(album, gaugeA, IDM_ABOUT, L"about-box" + strLanguage);
    if (!bJapanese)
        ShootTray(album, gaugeA);
    gaugeA.Close();
    if (!bJapanese) {
        ShootSnap(album, gaugeB);
        CTessmar gauge(szProgram);
        ShootTwoLines(album, gauge);
    }
    return album.MissingOnes().empty() ? 0 : 1;
}
