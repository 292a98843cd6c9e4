// The resources of the built program, read back from Tessmar.exe (mapped as a data file) with
// the same platform loaders the program uses.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "gdi/TopDownBitmap.h"
#include "res/resource.h"
#include "tests/res/DialogTemplate.h"
#include "tests/res/ProgramModule.h"
#include "tests/res/Texts.h"

namespace {

using ResourcesTest = ProgramModuleTest;

// ---- Strings, menu, accelerators ----

TEST_F(ResourcesTest, StringTableHoldsTitleClassAndTooltips)
{
    // LoadStringW takes no language, so the last row matches only where the platform picks the
    // Japanese set.
    const struct { UINT uId; const wchar_t* pszText; } rows[] = {
        { IDS_APP_TITLE, L"Tessmar" },
        { IDC_TESSMAR, L"Tessmar" },
        { IDS_TIP_SHOWN, L"Tessmar" },
        { IDS_TIP_HIDDEN, L"Tessmar -非表示-" },
    };
    for (const auto& row : rows) {
        WCHAR szText[128];
        const int nLength = LoadStringW(s_hProgram, row.uId, szText, 128);
        // Built from the returned length: a missing string returns 0 and compares as empty text,
        // without a look at the unset buffer.
        EXPECT_EQ(std::wstring(szText, nLength), row.pszText) << "string " << row.uId;
    }
}

// A row without text is a separator; a row with text and id 0 is the base-direction pop-up.
struct MenuRow {
    UINT uId;
    const wchar_t* pszText;
};

// Used twice: for the second sub-menu of the resource and for the pop-up inside the main menu,
// which have to hold the same items.
const MenuRow c_baseMenu[] = {
    { ID_BASE_UP, L"↑上(&U)" },
    { ID_BASE_DOWN, L"↓下(&D)" },
    { ID_BASE_LEFT, L"←左(&L)" },
    { ID_BASE_RIGHT, L"→右(&R)" },
};

// Compared by position, so the order of the rows counts. The part after the tab is the shortcut
// shown at the right edge of the menu; it belongs to the text and has to match too.
const MenuRow c_mainMenu[] = {
    { ID_SETTINGS, L"設定(&S)..." },
    { 0, nullptr },
    { ID_TOPMOST, L"常に手前に表示(&F)" },
    { ID_SHOW, L"表示する(&V)\tCtrl+Alt+Shift+S" },
    { ID_HIDE, L"表示しない(&H)\tCtrl+Alt+Shift+S" },
    { ID_ARM, L"アームを表示(&M)" },
    { 0, nullptr },
    { ID_SNAP, L"線にスナップ(&N)" },
    { ID_LOUPE, L"ルーペを表示(&L)" },
    { 0, nullptr },
    { ID_REVERSE, L"反転(&R)" },
    { 0, L"基準(&D)" },
    { 0, nullptr },
    { ID_CENTRE_TO_CURSOR, L"中心をカーソルへ(&C)\tCtrl+Alt+Shift+V" },
    { ID_BASE_TO_CURSOR, L"基準をカーソルへ(&B)\tCtrl+Alt+Shift+B" },
    { ID_HOLD, L"測定値を保持(&O)\tCtrl+Alt+Shift+H" },
    { ID_COPY_VALUE, L"測定値をコピー(&P)\tCtrl+Alt+Shift+C" },
    { 0, nullptr },
    { IDM_ABOUT, L"バージョン情報(&A)..." },
    { IDM_EXIT, L"終了(&X)" },
};

// Compares a menu with a table row by row and goes into a pop-up by calling itself. That ends
// after one level, because c_baseMenu has no row with id 0. A failing ASSERT leaves this call
// only, not the calling test.
template <size_t N>
void ExpectMenu(HMENU hMenu, const MenuRow (&rows)[N])
{
    // Checked first, so that an added or a dropped item shows as a wrong count and not as a shift
    // of every later row. A null menu gives -1 and stops here as well.
    ASSERT_EQ(GetMenuItemCount(hMenu), static_cast<int>(N));
    for (UINT i = 0; i < N; ++i) {
        WCHAR szText[64] = L"";
        MENUITEMINFOW mii = {};
        mii.cbSize = sizeof(mii);
        mii.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING | MIIM_SUBMENU;
        mii.dwTypeData = szText;
        // The call overwrites cch with the length of the text, which is why the structure is built
        // anew for each item.
        mii.cch = 64;
        ASSERT_TRUE(GetMenuItemInfoW(hMenu, i, TRUE, &mii)) << "item " << i;
        if (!rows[i].pszText) {
            EXPECT_TRUE(mii.fType & MFT_SEPARATOR) << "item " << i;
            // A separator has neither a text nor an id in the table, so nothing further is
            // compared.
            continue;
        }
        EXPECT_EQ(std::wstring(szText), rows[i].pszText) << "item " << i;
        if (rows[i].uId) {
            EXPECT_EQ(mii.wID, rows[i].uId) << "item " << i;
            EXPECT_EQ(mii.hSubMenu, nullptr) << "item " << i;
        } else {
            // Fatal, because the handle is passed on in the next line.
            ASSERT_NE(mii.hSubMenu, nullptr) << "item " << i;
            ExpectMenu(mii.hSubMenu, c_baseMenu);
        }
    }
}

TEST_F(ResourcesTest, PopupMenuHasMainAndBaseDirectionSubMenus)
{
    HMENU hMenu = LoadMenuW(s_hProgram, MAKEINTRESOURCEW(IDR_POPUP));
    ASSERT_NE(hMenu, nullptr);
    EXPECT_EQ(GetMenuItemCount(hMenu), 2);
    ExpectMenu(GetSubMenu(hMenu, 0), c_mainMenu);
    ExpectMenu(GetSubMenu(hMenu, 1), c_baseMenu);
    // Frees the two sub-menus along with the menu, so they are not destroyed one by one.
    DestroyMenu(hMenu);
}

TEST_F(ResourcesTest, AcceleratorsOpenAboutAndCopyTheValue)
{
    // Alt+"/" and Alt+"?" are characters (no FVIRTKEY), so any layout that types them works.
    const ACCEL expected[] = {
        { FALT | FNOINVERT, L'/', IDM_ABOUT },
        { FALT | FNOINVERT, L'?', IDM_ABOUT },
        { FVIRTKEY | FCONTROL | FNOINVERT, L'C', ID_COPY_VALUE },
    };
    HACCEL hAccel = LoadAcceleratorsW(s_hProgram, MAKEINTRESOURCEW(IDR_ACCEL));
    ASSERT_NE(hAccel, nullptr);
    // Roomier than the three entries expected, so that a fourth one raises the count instead of
    // being cut off unnoticed.
    ACCEL actual[8];
    const int nCount = CopyAcceleratorTableW(hAccel, actual, 8);
    DestroyAcceleratorTable(hAccel);
    ASSERT_EQ(nCount, 3);
    for (int i = 0; i < nCount; ++i) {
        EXPECT_EQ(actual[i].fVirt, expected[i].fVirt) << "entry " << i;
        EXPECT_EQ(actual[i].key, expected[i].key) << "entry " << i;
        EXPECT_EQ(actual[i].cmd, expected[i].cmd) << "entry " << i;
    }
}

TEST_F(ResourcesTest, ManifestAsksForVisualStylesNoElevationAndPerMonitorDpi)
{
    // Resource type 24 is RT_MANIFEST, and id 1 is the place of a program's own manifest.
    HRSRC hrsrc = FindResourceW(s_hProgram, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    ASSERT_NE(nullptr, hrsrc);
    const char* pch = static_cast<const char*>(LockResource(LoadResource(s_hProgram, hrsrc)));
    // The length comes from the resource, because its bytes need not end in a zero.
    const std::string strManifest(pch, SizeofResource(s_hProgram, hrsrc));
    // Each part is searched for as plain text, so the spacing, the quotes and the order of
    // attributes within a part have to be the same in the manifest.
    for (const char* pszPart : { "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
                                 "level=\"asInvoker\"", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",
                                 "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",
                                 // Per-monitor v2, per-monitor before Windows 10 1703, system-aware on 7.
                                 "WindowsSettings\">PerMonitorV2, PerMonitor</dpiAwareness>",
                                 "WindowsSettings\">true/pm</dpiAware>" })
        EXPECT_NE(std::string::npos, strManifest.find(pszPart)) << pszPart;
}

TEST_F(ResourcesTest, VersionIs120)
{
    const std::wstring strPath = ProgramPath();
    // The size is 0 when the file has no version resource. The vector is then empty, and the next
    // line stops the test.
    std::vector<BYTE> info(GetFileVersionInfoSizeW(strPath.c_str(), NULL));
    ASSERT_FALSE(info.empty());
    ASSERT_TRUE(GetFileVersionInfoW(strPath.c_str(), 0, static_cast<DWORD>(info.size()), info.data()));
    // Points into info after the query, as pszValue does further down, so info has to outlive
    // both.
    VS_FIXEDFILEINFO* pFixed = nullptr;
    UINT cbFixed = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&pFixed), &cbFixed));
    // MAKELONG takes the low word first: (2, 1) is 0x00010002, major 1 and minor 2. With the 0 in
    // the lower half that reads 1.2.0.0.
    EXPECT_EQ(pFixed->dwFileVersionMS, MAKELONG(2, 1));
    EXPECT_EQ(pFixed->dwFileVersionLS, 0u);
    EXPECT_EQ(pFixed->dwProductVersionMS, MAKELONG(2, 1));
    const struct { const wchar_t* pszName; const wchar_t* pszValue; } rows[] = {
        { L"FileVersion", L"1.2.0" },
        { L"ProductVersion", L"1.2.0" },
        { L"ProductName", L"Tessmar" },
        { L"OriginalFilename", L"Tessmar.exe" },
    };
    for (const auto& row : rows) {
        // The block's name is the language followed by the code page, both in hexadecimal: 0000
        // for neutral and 04B0, which is 1200, for Unicode.
        const std::wstring strKey = std::wstring(L"\\StringFileInfo\\000004B0\\") + row.pszName;
        wchar_t* pszValue = nullptr;
        UINT cchValue = 0;
        ASSERT_TRUE(VerQueryValueW(info.data(), strKey.c_str(), reinterpret_cast<void**>(&pszValue), &cchValue))
            << row.pszName;
        EXPECT_STREQ(pszValue, row.pszValue);
    }
}

// ---- Dialog templates ----

// The style bits that tell what a control is, per class.
DWORD KindBits(const std::wstring& strClass, DWORD dwStyle)
{
    // The class is asked first because the low style bits mean something else in each class. The
    // result is compared as a whole, so a bit inside the mask that the table does not name fails
    // the test.
    if (SameClass(strClass, L"Button"))
        return dwStyle & (BS_TYPEMASK | BS_PUSHLIKE | BS_ICON | BS_CENTER);
    if (SameClass(strClass, L"Static"))
        return dwStyle & (SS_TYPEMASK | SS_NOPREFIX);
    if (SameClass(strClass, L"ComboBox"))
        return dwStyle & (CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL);
    // Whatever is left is taken for a trackbar. TBS_HORZ is 0, so a horizontal one is recognised
    // by TBS_VERT being clear.
    return dwStyle & (TBS_VERT | TBS_BOTH | TBS_NOTICKS);
}

// What one control of a template has to look like. The rows stand in the order of the template,
// which is also the tab order.
struct ControlRow {
    DWORD dwId;
    const wchar_t* pszClass;
    DWORD dwKind;      // KindBits of the control
    bool bGroupStart;  // must carry WS_GROUP; not checked when false
    const wchar_t* pszText;
};

// A radio button drawn as a push button with a picture. KindBits keeps BS_CENTER as well, so a row
// with this value alone demands that BS_CENTER is clear.
const DWORD c_shapeButton = BS_AUTORADIOBUTTON | BS_PUSHLIKE | BS_ICON;

// The id 0xFFFFFFFF is -1 as a signed number, the usual id of a control that is never addressed.
const ControlRow c_aboutControls[] = {
    { IDCANCEL, L"Static", SS_ICON, false, L"#150" },
    { 0xFFFFFFFF, L"Static", SS_LEFT | SS_NOPREFIX, false, L"Tessmar  Version 1.2.0" },
    { IDOK, L"Button", BS_DEFPUSHBUTTON, false, L"OK" },
};

// Moving a row means moving the control in the tab order. The two rows marked as group starts each
// open a set of three radio buttons; without WS_GROUP there, the set would run on into the
// controls before it.
const ControlRow c_settingsControls[] = {
    { IDC_GRP_VALUE, L"Button", BS_GROUPBOX, false, L"測定値" },
    { IDC_MEASURE_KIND, L"ComboBox", CBS_DROPDOWNLIST | WS_VSCROLL, false, L"" },
    { IDC_DECIMAL_LABEL, L"Static", SS_RIGHT, false, L"小数点以下" },
    { IDC_DECIMALS, L"ComboBox", CBS_DROPDOWNLIST | CBS_SORT, false, L"" },
    { IDC_GRP_COLOR, L"Button", BS_GROUPBOX, false, L"色" },
    { IDC_SWATCH_BACKGROUND, L"Static", SS_BITMAP, false, L"" },
    { IDC_COLOR_BACKGROUND, L"Button", BS_PUSHBUTTON, false, L"背景(&B)..." },
    { IDC_SWATCH_SCALE, L"Static", SS_BITMAP, false, L"" },
    { IDC_COLOR_SCALE, L"Button", BS_PUSHBUTTON, false, L"目盛り(&M)..." },
    { IDC_SWATCH_VALUE, L"Static", SS_BITMAP, false, L"" },
    { IDC_COLOR_VALUE, L"Button", BS_PUSHBUTTON, false, L"測定値(&E)..." },
    { IDC_PREVIEW_TURN, L"Static", SS_BITMAP, false, L"" },
    { IDC_COLOR_TURN_FILL, L"Button", BS_PUSHBUTTON, false, L"●" },
    { IDC_COLOR_TURN_FRAME, L"Button", BS_PUSHBUTTON, false, L"○" },
    { IDC_PREVIEW_SIZE, L"Static", SS_BITMAP, false, L"" },
    { IDC_COLOR_SIZE_FILL, L"Button", BS_PUSHBUTTON, false, L"■" },
    { IDC_COLOR_SIZE_FRAME, L"Button", BS_PUSHBUTTON, false, L"□" },
    { IDC_SMOOTHING, L"Button", BS_AUTOCHECKBOX, false, L"目盛りの線を滑らかにする(&N)" },
    { IDC_GRP_TURN, L"Button", BS_GROUPBOX, false, L"方向" },
    { IDC_TURN_FIXED, L"Button", BS_AUTOCHECKBOX, false, L"固定する(&F)" },
    { IDC_TURN_CCW, L"Button", BS_AUTORADIOBUTTON, true, L"左回り(&U)" },
    { IDC_TURN_CW, L"Button", BS_AUTORADIOBUTTON, false, L"右回り(&C)" },
    { IDC_TURN_FOLD, L"Button", BS_AUTORADIOBUTTON, false, L"180度で折り返す(&R)" },
    { IDC_GRP_SHAPE, L"Button", BS_GROUPBOX, false, L"形" },
    { IDC_SHAPE_90, L"Button", c_shapeButton | BS_CENTER, true, L"90度" },
    { IDC_SHAPE_180, L"Button", c_shapeButton, false, L"180度(半円)" },
    { IDC_SHAPE_360, L"Button", c_shapeButton | BS_CENTER, false, L"360度(全円)" },
    { IDC_MARGIN, L"Button", BS_AUTOCHECKBOX, false, L"余白を付ける(&Y)" },
    { IDC_GRP_LAYERED, L"Button", BS_GROUPBOX, false, L"透明度" },
    { IDC_ALPHA, TRACKBAR_CLASSW, TBS_HORZ | TBS_BOTH | TBS_NOTICKS, false, L"" },
    { IDC_ALPHA_LABEL, L"Static", SS_RIGHT, false, L"100%" },
    { IDOK, L"Button", BS_DEFPUSHBUTTON, false, L"&OK" },
    { IDCANCEL, L"Button", BS_PUSHBUTTON, false, L"キャンセル" },
    { IDC_APPLY, L"Button", BS_PUSHBUTTON, false, L"適用(&A)" },
    { IDC_LAYERED_MODE, L"ComboBox", CBS_DROPDOWNLIST, false, L"" },
};

// What one dialog has to look like. The size is in dialog units, as in the template, and the
// length is carried beside the pointer because the control tables differ in size.
struct DialogRow {
    UINT uId;
    const wchar_t* pszCaption;
    DWORD dwStyle;
    short cx, cy;
    const ControlRow* pControls;
    size_t nControls;
};

TEST_F(ResourcesTest, DialogTemplatesHoldEveryControlInTabOrder)
{
    const DWORD dwFrame = WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    const DialogRow rows[] = {
        { IDD_ABOUTBOX, L"バージョン情報", dwFrame, 159, 61, c_aboutControls, std::size(c_aboutControls) },
        { IDD_SETTEI, L"設定 - Tessmar", dwFrame | WS_POPUP, 195, 229, c_settingsControls,
            std::size(c_settingsControls) },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.uId);
        const DialogTemplate dlg = ReadDialogTemplate(s_hProgram, row.uId);
        ASSERT_FALSE(dlg.items.empty());
        EXPECT_EQ(dlg.strCaption, row.pszCaption);
        // WS_POPUP is part of the mask for both dialogs, so the about box passes only without it
        // and the settings dialog only with it. Style bits outside the mask are not compared.
        EXPECT_EQ(dlg.dwStyle & (dwFrame | WS_POPUP), row.dwStyle);
        EXPECT_EQ(dlg.cx, row.cx);
        EXPECT_EQ(dlg.cy, row.cy);
        EXPECT_EQ(dlg.wPointSize, 9);
        EXPECT_EQ(dlg.strFace, L"ＭＳ Ｐゴシック");
        // Fatal, because the loop indexes the table and the template side by side.
        ASSERT_EQ(dlg.items.size(), row.nControls);
        for (size_t i = 0; i < row.nControls; ++i) {
            const ControlRow& want = row.pControls[i];
            const DialogItem& item = dlg.items[i];
            // Cast to a signed number so that the id 0xFFFFFFFF is reported as -1.
            SCOPED_TRACE(testing::Message() << "control " << i << ", id " << static_cast<int>(want.dwId));
            EXPECT_EQ(item.dwId, want.dwId);
            EXPECT_TRUE(SameClass(item.strClass, want.pszClass)) << item.strClass;
            EXPECT_EQ(KindBits(item.strClass, item.dwStyle), want.dwKind);
            if (want.bGroupStart) {
                EXPECT_TRUE(item.dwStyle & WS_GROUP);
            }
            EXPECT_EQ(item.strText, want.pszText);
        }
    }
}

// Each dialog as the platform lays it out from the Japanese template, in the Japanese font:
// every control inside the dialog, none covering another but a group box the controls it
// holds, every text inside its control. The English set is looked at under an English locale.
TEST_F(ResourcesTest, DialogsShowEveryControlApartAndWholeInJapanese)
{
    // Registers the trackbar class among others. A dialog holding a control of an unregistered
    // class would not be created.
    const INITCOMMONCONTROLSEX icc = { sizeof(icc), ICC_WIN95_CLASSES };
    ASSERT_TRUE(InitCommonControlsEx(&icc));
    for (const UINT uId : { IDD_ABOUTBOX, IDD_SETTEI }) {
        SCOPED_TRACE(testing::Message() << "dialog " << uId);
        for (const std::wstring& strFault : TemplateLayoutFaults(s_hProgram, uId, kJapanese))
            if (!StandInFontClip(strFault))
                ADD_FAILURE() << strFault;
    }
}

// ---- Icons and cursors ----

// What a loaded icon or cursor shows: per pixel, top row first, its colour (0x00RRGGBB) and
// whether the background shows through.
struct Picture {
    // Both vectors run row by row: in a picture 16 pixels wide, (3, 2) is at 2 * 16 + 3 = 35. A
    // picture that could not be loaded keeps the size 0 by 0 and has no pixels to ask for, since
    // the accessors do not check their range.
    int cx = 0, cy = 0;
    std::vector<DWORD> colour;
    std::vector<bool> clear;

    bool Clear(int x, int y) const { return clear[y * cx + x]; }
    DWORD Colour(int x, int y) const { return colour[y * cx + x]; }
};

std::vector<DWORD> ReadBits(HBITMAP hbm, int cx, int cy)
{
    // GetDIBits converts whatever depth the bitmap has into 32 bits a pixel. In a monochrome mask
    // a set bit becomes white and a clear one black, so one reader serves masks and colour
    // bitmaps.
    BITMAPINFO bmi = TopDown32(cx, cy);
    std::vector<DWORD> bits(cx * cy);
    HDC hdc = CreateCompatibleDC(NULL);
    GetDIBits(hdc, hbm, 0, cy, bits.data(), &bmi, DIB_RGB_COLORS);
    DeleteDC(hdc);
    // The top byte is no part of the colour, and dropping it lets a pixel be compared directly
    // with constants such as c_green.
    for (DWORD& dw : bits)
        dw &= 0x00FFFFFF;
    return bits;
}

// A monochrome cursor has no colour bitmap: its mask holds the AND half above the XOR half.
Picture ReadPicture(const ICONINFO& ii)
{
    BITMAP bm = {};
    GetObjectW(ii.hbmMask, sizeof(bm), &bm);
    Picture pic;
    pic.cx = bm.bmWidth;
    // A monochrome cursor of 32 by 32 has a mask of 32 by 64, so half its height is the picture's.
    pic.cy = ii.hbmColor ? bm.bmHeight : bm.bmHeight / 2;
    const std::vector<DWORD> mask = ReadBits(ii.hbmMask, bm.bmWidth, bm.bmHeight);
    // The XOR half starts after cx * cy pixels, at 1024 for a cursor of 32 by 32.
    pic.colour = ii.hbmColor ? ReadBits(ii.hbmColor, pic.cx, pic.cy)
                             : std::vector<DWORD>(mask.begin() + pic.cx * pic.cy, mask.end());
    // Stops after cx * cy entries, which leaves out the XOR half of a monochrome mask. A set AND
    // bit lets the background through, so a pixel that inverts the screen counts as clear as well.
    for (int i = 0; i < pic.cx * pic.cy; ++i)
        pic.clear.push_back(mask[i] != 0);
    return pic;
}

// Loads an icon at the size asked for and reads it. If that fails, it reports so and returns an
// empty picture, which CoveredCorners takes without reading a pixel.
Picture LoadIconPicture(HMODULE hModule, UINT uId, int nSize)
{
    Picture pic;
    HICON hIcon = static_cast<HICON>(LoadImageW(hModule, MAKEINTRESOURCEW(uId), IMAGE_ICON, nSize, nSize, 0));
    EXPECT_NE(hIcon, nullptr) << "icon " << uId;
    ICONINFO ii = {};
    if (hIcon && GetIconInfo(hIcon, &ii)) {
        pic = ReadPicture(ii);
        // GetIconInfo makes both bitmaps for its caller, who has to delete them. A monochrome icon
        // has no colour bitmap, and deleting NULL does no harm.
        DeleteObject(ii.hbmColor);
        DeleteObject(ii.hbmMask);
    }
    // Loaded without LR_SHARED, so this icon is a private one and has to be destroyed.
    if (hIcon)
        DestroyIcon(hIcon);
    EXPECT_EQ(pic.cx, nSize) << "icon " << uId;
    EXPECT_EQ(pic.cy, nSize) << "icon " << uId;
    return pic;
}

// Written as 0x00RRGGBB, the order ReadBits returns, and not as a COLORREF, which holds red in the
// low byte.
const DWORD c_black = 0x000000;
const DWORD c_green = 0x00FF00;
const DWORD c_darkGreen = 0x008000;

// Tray icon ids by gauge icon index 0..32, in the shown and the hidden state.
const UINT c_shownIcons[33] = {
    168, 169, 170, 171, 173, 172, 174, 175, 160, 161, 162, 163, 164, 165, 166, 167,
    208, 209, 210, 211, 212, 213, 214, 215, 200, 201, 202, 203, 204, 205, 206, 207, 240,
};
// The same index means the same shape as in c_shownIcons: half discs at 0 to 15, quarter discs at
// 16 to 31, the full disc at 32. A hidden id cannot be worked out from the shown one: the
// difference is 20 at index 0, 19 at index 4 and 5 at index 32.
const UINT c_hiddenIcons[33] = {
    188, 189, 190, 191, 192, 193, 194, 195, 180, 181, 182, 183, 184, 185, 186, 187,
    228, 229, 230, 231, 232, 233, 234, 235, 220, 221, 222, 223, 224, 225, 226, 227, 245,
};

// The smallest rectangle holding every pixel that is not clear; empty when all are.
RECT DrawnBox(const Picture& pic)
{
    // Starts inside out, so that the first drawn pixel sets all four sides. The right and bottom
    // sides lie one past the last pixel: a single pixel at (3, 5) gives 3, 5, 4, 6. With nothing
    // drawn the inverted box remains, and IsRectEmpty finds it empty.
    RECT rc = { pic.cx, pic.cy, 0, 0 };
    for (int y = 0; y < pic.cy; ++y) {
        for (int x = 0; x < pic.cx; ++x) {
            if (!pic.Clear(x, y)) {
                rc.left = std::min<LONG>(rc.left, x);
                rc.top = std::min<LONG>(rc.top, y);
                rc.right = std::max<LONG>(rc.right, x + 1);
                rc.bottom = std::max<LONG>(rc.bottom, y + 1);
            }
        }
    }
    return rc;
}

// Single bits, so that a set of corners is one number: the two at the bottom are 4 + 8 = 12.
enum Corner { TopLeft = 1, TopRight = 2, BottomLeft = 4, BottomRight = 8 };

// The corners of the drawn box that the picture covers. A half disc covers the two at the ends
// of its straight edge, a quarter disc all but the one its arc bulges into, a full disc none:
// enough to tell which way an upright shape faces.
int CoveredCorners(const Picture& pic)
{
    const RECT rc = DrawnBox(pic);
    // Gives 0 like a full disc does, so a result of 0 does not prove that something was drawn.
    if (IsRectEmpty(&rc))
        return 0;
    // One less at the right and at the bottom, because the box ends one past its last drawn pixel.
    const int nLeft = rc.left, nTop = rc.top, nRight = rc.right - 1, nBottom = rc.bottom - 1;
    return (pic.Clear(nLeft, nTop) ? 0 : TopLeft) | (pic.Clear(nRight, nTop) ? 0 : TopRight)
        | (pic.Clear(nLeft, nBottom) ? 0 : BottomLeft) | (pic.Clear(nRight, nBottom) ? 0 : BottomRight);
}

TEST_F(ResourcesTest, UprightShapesFaceTheirWay)
{
    // A half disc lying on its straight edge, with the arc above.
    const int nDome = BottomLeft | BottomRight;
    // The tray rows go up by four indices, a quarter turn each; the shapes between them are
    // slanted, and their corners would say little. The program icon is looked at in three sizes,
    // since each may be a picture of its own.
    const struct { UINT uId; int nSize; int nCorners; } rows[] = {
        { IDI_TESSMAR, 48, nDome },
        { IDI_TESSMAR, 32, nDome },
        { IDI_TESSMAR, 16, nDome },
        { IDI_SMALL, 16, nDome },
        { IDI_SHAPE_HALF, 16, nDome },
        { IDI_SHAPE_QUARTER, 16, TopLeft | BottomLeft | BottomRight },  // corner lower left
        { IDI_SHAPE_FULL, 16, 0 },
        { c_shownIcons[0], 16, TopLeft | TopRight },  // straight edge at the top, arc below
        { c_shownIcons[4], 16, TopRight | BottomRight },
        { c_shownIcons[8], 16, nDome },
        { c_shownIcons[12], 16, TopLeft | BottomLeft },
        { c_shownIcons[16], 16, TopLeft | TopRight | BottomLeft },  // corner upper left
        { c_shownIcons[20], 16, TopLeft | TopRight | BottomRight },
        { c_shownIcons[24], 16, TopRight | BottomLeft | BottomRight },
        { c_shownIcons[28], 16, TopLeft | BottomLeft | BottomRight },
        { c_shownIcons[32], 16, 0 },
    };
    for (const auto& row : rows) {
        const Picture pic = LoadIconPicture(s_hProgram, row.uId, row.nSize);
        EXPECT_EQ(CoveredCorners(pic), row.nCorners) << "icon " << row.uId << " at " << row.nSize;
    }
}

// Turns the outline and leaves the colours aside. Row y becomes column cx - 1 - y: in a picture of
// 16 the pixel (0, 0) goes to (15, 0) and (3, 2) to (13, 3). Works for square pictures, since the
// width serves as the height too.
std::vector<bool> TurnedAQuarterClockwise(const Picture& pic)
{
    std::vector<bool> turned(pic.clear.size());
    for (int y = 0; y < pic.cy; ++y) {
        for (int x = 0; x < pic.cx; ++x)
            turned[x * pic.cx + (pic.cx - 1 - y)] = pic.Clear(x, y);
    }
    return turned;
}

// Index k + 4 is index k turned by 90 degrees, within the half discs and within the quarter
// discs; with the upright shapes above this pins the picture of every shown index, and the
// hidden set is pinned to the shown one below.
TEST_F(ResourcesTest, TrayIconsTurnAQuarterEveryFourIndices)
{
    // Stops before 32, the full disc, which has no turned partner.
    for (int k = 0; k < 32; ++k) {
        // Keeps the bit that tells quarter discs from half discs and wraps the rest at 16: 13
        // becomes 1, and 30 becomes 16 + 2 = 18.
        const int nTurned = (k & 16) | ((k + 4) & 15);
        const Picture pic = LoadIconPicture(s_hProgram, c_shownIcons[k], 16);
        const Picture turned = LoadIconPicture(s_hProgram, c_shownIcons[nTurned], 16);
        EXPECT_EQ(turned.clear, TurnedAQuarterClockwise(pic))
            << "icons " << c_shownIcons[k] << ", " << c_shownIcons[nTurned];
    }
}

TEST_F(ResourcesTest, HiddenTrayIconsAreTheShownOutlinesCheckered)
{
    for (int k = 0; k < 33; ++k) {
        const Picture shown = LoadIconPicture(s_hProgram, c_shownIcons[k], 16);
        const Picture hidden = LoadIconPicture(s_hProgram, c_hiddenIcons[k], 16);
        // Compares the outlines only. The colours are counted below, because the checker makes
        // them differ.
        EXPECT_EQ(hidden.clear, shown.clear) << "index " << k;
        // Drawn pixels counted by colour: black at 0, green at 1 and, for the hidden icon, dark
        // green at 2.
        int nShown[2] = {}, nHidden[3] = {};
        for (int i = 0; i < 16 * 16; ++i) {
            if (!shown.clear[i]) {
                const DWORD dw = shown.colour[i];
                EXPECT_TRUE(dw == c_black || dw == c_green) << "index " << k << " pixel " << i;
                ++nShown[dw == c_green];
            }
            if (!hidden.clear[i]) {
                const DWORD dw = hidden.colour[i];
                EXPECT_TRUE(dw == c_black || dw == c_green || dw == c_darkGreen) << "index " << k << " pixel " << i;
                ++nHidden[dw == c_black ? 0 : dw == c_green ? 1 : 2];
            }
        }
        // The counts only have to be above zero: how many pixels each colour takes is left open.
        EXPECT_TRUE(nShown[0] && nShown[1]) << "shown index " << k << " has an outline and a fill";
        EXPECT_TRUE(nHidden[0] && nHidden[1] && nHidden[2]) << "hidden index " << k << " has an outline and a checker";
    }
}

// While bLoaded is false the other members hold their defaults. After a successful load the bitmap
// handles in ii are already deleted, so just its hot spot and its fIcon flag may be used.
struct CursorPicture {
    bool bLoaded = false;
    ICONINFO ii = {};
    Picture pic;
};

CursorPicture LoadCursorPicture(HMODULE hModule, UINT uId)
{
    CursorPicture cursor;
    // A cursor from LoadCursorW is shared: it is not destroyed.
    HCURSOR hCursor = LoadCursorW(hModule, MAKEINTRESOURCEW(uId));
    if (hCursor && GetIconInfo(hCursor, &cursor.ii)) {
        cursor.bLoaded = true;
        cursor.pic = ReadPicture(cursor.ii);
        // The cursor is shared, but the bitmaps from GetIconInfo are this function's own and have
        // to go.
        DeleteObject(cursor.ii.hbmColor);
        DeleteObject(cursor.ii.hbmMask);
    }
    return cursor;
}

// The angles are in degrees and turn clockwise on the screen, where y grows downwards. They stay
// below 180 because a double arrow turned by half a circle is the same arrow.
const struct { UINT uId; double dAngle; } c_sizeCursors[] = {
    { IDC_SIZE_0, 0.0 }, { IDC_SIZE_22, 22.5 }, { IDC_SIZE_45, 45.0 }, { IDC_SIZE_67, 67.5 },
    { IDC_SIZE_90, 90.0 }, { IDC_SIZE_112, 112.5 }, { IDC_SIZE_135, 135.0 }, { IDC_SIZE_157, 157.5 },
};

TEST_F(ResourcesTest, CursorsAre32PixelsWithABlackHotSpotInTheMiddle)
{
    // The turn cursors are held to the same size and hot spot as the double arrows.
    std::vector<UINT> ids = { IDC_TURN, IDC_TURN_PRESSED };
    for (const auto& size : c_sizeCursors)
        ids.push_back(size.uId);
    for (UINT uId : ids) {
        const CursorPicture cursor = LoadCursorPicture(s_hProgram, uId);
        ASSERT_TRUE(cursor.bLoaded) << "cursor " << uId;
        EXPECT_FALSE(cursor.ii.fIcon) << "cursor " << uId;
        EXPECT_EQ(cursor.ii.xHotspot, 15u) << "cursor " << uId;
        EXPECT_EQ(cursor.ii.yHotspot, 15u) << "cursor " << uId;
        // Fatal, as is the height below, so that the pixel at the hot spot is read from a picture
        // known to hold it.
        ASSERT_EQ(cursor.pic.cx, 32) << "cursor " << uId;
        ASSERT_EQ(cursor.pic.cy, 32) << "cursor " << uId;
        EXPECT_FALSE(cursor.pic.Clear(15, 15)) << "cursor " << uId;
        EXPECT_EQ(cursor.pic.Colour(15, 15), c_black) << "cursor " << uId;
    }
}

// Four pixels out from the hot spot in each of the sixteen directions, a double arrow is black
// exactly along its own line.
TEST_F(ResourcesTest, SizeCursorsPointAlongTheirLine)
{
    for (const auto& size : c_sizeCursors) {
        const CursorPicture cursor = LoadCursorPicture(s_hProgram, size.uId);
        ASSERT_TRUE(cursor.bLoaded) << "cursor " << size.uId;
        for (int nStep = 0; nStep < 16; ++nStep) {
            const double dRadians = nStep * 22.5 * 3.141592653589793 / 180.0;
            // Rounded to the nearest pixel. At 45 degrees 4 * cos is 2.83, so the pixel looked at
            // is (18, 18); at 22.5 degrees it is (19, 17).
            const int x = 15 + static_cast<int>(std::lround(4 * std::cos(dRadians)));
            const int y = 15 + static_cast<int>(std::lround(4 * std::sin(dRadians)));
            const bool bBlack = !cursor.pic.Clear(x, y) && cursor.pic.Colour(x, y) == c_black;
            // Both ends of the arrow count: step 10 is 225 degrees, which leaves 45 and so belongs
            // to the same cursor as step 2. Multiples of 22.5 are exact in a double, so == is
            // reliable here.
            EXPECT_EQ(bBlack, std::fmod(nStep * 22.5, 180.0) == size.dAngle)
                << "cursor " << size.uId << " towards " << nStep * 22.5 << " degrees";
        }
    }
}

TEST_F(ResourcesTest, PressedSpiralIsTheSmallOne)
{
    const CursorPicture idle = LoadCursorPicture(s_hProgram, IDC_TURN);
    const CursorPicture pressed = LoadCursorPicture(s_hProgram, IDC_TURN_PRESSED);
    ASSERT_TRUE(idle.bLoaded && pressed.bLoaded);
    const RECT rcIdle = DrawnBox(idle.pic), rcPressed = DrawnBox(pressed.pic);
    // The two limits lie six pixels apart, so two spirals of nearly the same width cannot pass.
    EXPECT_GE(rcIdle.right - rcIdle.left, 26);
    EXPECT_LE(rcPressed.right - rcPressed.left, 20);
}

// On scaled displays the small icons come at 20, 24 and 32 pixels: the same shapes, facing the
// same way, turned the same way by index, and checkered alike when hidden.
TEST_F(ResourcesTest, ScaledSmallIconsShowTheSameShapesAtTheirSizes)
{
    // Upright shapes only: which corners of its box a slanted shape covers is a matter of pixels.
    std::vector<UINT> ids = { IDI_SMALL, IDI_SHAPE_HALF, IDI_SHAPE_QUARTER, IDI_SHAPE_FULL };
    // Reaches 32 too, which adds the full disc to the eight upright half and quarter discs, each
    // in its shown and its hidden form.
    for (int k = 0; k < 33; k += 4) {
        ids.push_back(c_shownIcons[k]);
        ids.push_back(c_hiddenIcons[k]);
    }
    for (int nSize : { 20, 24, 32 }) {
        // The picture at 16 pixels is the measure here. That it faces the right way is checked by
        // the tests above.
        for (UINT uId : ids)
            EXPECT_EQ(CoveredCorners(LoadIconPicture(s_hProgram, uId, 16)),
                      CoveredCorners(LoadIconPicture(s_hProgram, uId, nSize))) << "icon " << uId << " at " << nSize;
        for (int k = 0; k < 32; ++k) {
            // Same wrap within sixteen indices as in the test at 16 pixels.
            const int nTurned = (k & 16) | ((k + 4) & 15);
            const Picture pic = LoadIconPicture(s_hProgram, c_shownIcons[k], nSize);
            EXPECT_EQ(LoadIconPicture(s_hProgram, c_shownIcons[nTurned], nSize).clear, TurnedAQuarterClockwise(pic))
                << "icons " << c_shownIcons[k] << ", " << c_shownIcons[nTurned] << " at " << nSize;
        }
        for (int k = 0; k < 33; ++k) {
            const Picture shown = LoadIconPicture(s_hProgram, c_shownIcons[k], nSize);
            const Picture hidden = LoadIconPicture(s_hProgram, c_hiddenIcons[k], nSize);
            EXPECT_EQ(hidden.clear, shown.clear) << "index " << k << " at " << nSize;
            // Counts the drawn pixels of one colour. Clear pixels are left out because their
            // colour may well be black, which would pass for an outline.
            const auto count = [&](const Picture& pic, DWORD dw) {
                int n = 0;
                for (int i = 0; i < nSize * nSize; ++i)
                    n += !pic.clear[i] && pic.colour[i] == dw;
                return n;
            };
            // Dark green is the mark of the hidden set, so a shown icon must not have it. Pixels
            // of further colours do not fail here, unlike at 16 pixels.
            EXPECT_TRUE(count(shown, c_black) && count(shown, c_green) && !count(shown, c_darkGreen))
                << "shown index " << k << " at " << nSize;
            EXPECT_TRUE(count(hidden, c_black) && count(hidden, c_green) && count(hidden, c_darkGreen))
                << "hidden index " << k << " at " << nSize;
        }
    }
    // The program icon for the about box and the caption, at the icon sizes of 125 to 200 %.
    for (int nSize : { 20, 24, 40, 64 })
        EXPECT_EQ(BottomLeft | BottomRight, CoveredCorners(LoadIconPicture(s_hProgram, IDI_TESSMAR, nSize))) << nSize;
}

// The images a cursor resource holds: its group directory's sizes, and each image's bit depth.
struct CursorImage {
    // Taken from the width in the image's own header, not from the entry in the group directory.
    int nSize;
    int nBits;
    // Points into the loaded module, so it is never freed and is good only while the module stays
    // loaded.
    const BYTE* pData;  // hot spot, then the image
    DWORD cbData;
};

std::vector<CursorImage> CursorImages(HMODULE hModule, UINT uId)
{
    std::vector<CursorImage> images;
    HRSRC hGroup = FindResourceW(hModule, MAKEINTRESOURCEW(uId), RT_GROUP_CURSOR);
    const BYTE* pGroup = hGroup ? static_cast<const BYTE*>(LockResource(LoadResource(hModule, hGroup))) : nullptr;
    // An id without a cursor group gives an empty list, which the caller then finds short of its
    // depths.
    if (pGroup == nullptr)
        return images;
    // The directory starts with three words, the third being the number of images; the entries
    // follow at byte 6, each 14 bytes long.
    const WORD nCount = *reinterpret_cast<const WORD*>(pGroup + 4);
    for (WORD i = 0; i < nCount; ++i) {
        // Each entry: width, doubled height, planes, bit count, bytes, resource id.
        const BYTE* pEntry = pGroup + 6 + 14 * i;
        // The id is the last word of an entry. For the second entry, which starts at 6 + 14 = 20,
        // it is at byte 32.
        const WORD wId = *reinterpret_cast<const WORD*>(pEntry + 12);
        HRSRC hImage = FindResourceW(hModule, MAKEINTRESOURCEW(wId), RT_CURSOR);
        const BYTE* pData = hImage ? static_cast<const BYTE*>(LockResource(LoadResource(hModule, hImage))) : nullptr;
        if (pData == nullptr)
            continue;
        // Two words with the hot spot, 4 bytes together, come before the bitmap header in a
        // cursor's data.
        const BITMAPINFOHEADER* pHeader = reinterpret_cast<const BITMAPINFOHEADER*>(pData + 4);
        images.push_back({ (int)pHeader->biWidth, pHeader->biBitCount, pData, SizeofResource(hModule, hImage) });
    }
    return images;
}

std::vector<UINT> AllCursorIds()
{
    // The two turn cursors first, then the eight double arrows.
    std::vector<UINT> ids = { IDC_TURN, IDC_TURN_PRESSED };
    for (const auto& size : c_sizeCursors)
        ids.push_back(size.uId);
    return ids;
}

TEST_F(ResourcesTest, The32PixelCursorsHoldMonochrome16And256ColourImagesOfOnePicture)
{
    for (UINT uId : AllCursorIds()) {
        // The picture LoadCursorW chooses is the measure for each image stored at this size.
        const CursorPicture mono = LoadCursorPicture(s_hProgram, uId);
        ASSERT_TRUE(mono.bLoaded) << "cursor " << uId;
        std::vector<int> bits;
        for (const CursorImage& image : CursorImages(s_hProgram, uId)) {
            // The larger images have a test of their own below.
            if (image.nSize != 32)
                continue;
            bits.push_back(image.nBits);
            // FALSE asks for a cursor, and then the data has to begin with the hot spot, as pData
            // does. The cast is there because the function takes a pointer to non-const bytes.
            HICON hcur = CreateIconFromResourceEx(const_cast<BYTE*>(image.pData), image.cbData, FALSE, 0x00030000,
                                                  32, 32, 0);
            ICONINFO ii = {};
            ASSERT_TRUE(hcur && GetIconInfo(hcur, &ii)) << "cursor " << uId << " at " << image.nBits << " bits";
            const Picture pic = ReadPicture(ii);
            DeleteObject(ii.hbmColor);
            DeleteObject(ii.hbmMask);
            // Made from the raw data and therefore not shared, unlike the one LoadCursorW returns.
            DestroyCursor(hcur);
            EXPECT_EQ(mono.pic.clear, pic.clear) << "cursor " << uId << " at " << image.nBits << " bits";
            for (int i = 0; i < 32 * 32; ++i) {
                // What colour is stored under a clear pixel may differ between depths without
                // being seen, so just the drawn ones are compared.
                if (!pic.clear[i]) {
                    EXPECT_EQ(mono.pic.colour[i], pic.colour[i]) << "cursor " << uId << " pixel " << i;
                }
            }
        }
        // Sorted because the order of the images in the directory does not matter. A missing depth
        // fails the comparison, and so does one stored twice.
        std::sort(bits.begin(), bits.end());
        EXPECT_EQ((std::vector<int>{ 1, 4, 8 }), bits) << "cursor " << uId;
    }
}

// The sizes a scaled display asks for: the picture grows, its hot spot stays in the middle, and
// a double arrow still lies along its own line.
TEST_F(ResourcesTest, CursorsComeInTheScaledSizesWithTheHotSpotInTheMiddle)
{
    for (int nSize : { 40, 48, 56, 64 }) {
        // Left of and above the exact middle, which falls between two pixels at an even size: 40
        // gives 19 and 64 gives 31, just as 32 gives 15.
        const UINT uHot = (UINT)(nSize / 2 - 1);
        for (UINT uId : AllCursorIds()) {
            HCURSOR hcur = static_cast<HCURSOR>(LoadImageW(s_hProgram, MAKEINTRESOURCEW(uId), IMAGE_CURSOR, nSize, nSize, 0));
            ICONINFO ii = {};
            ASSERT_TRUE(hcur && GetIconInfo(hcur, &ii)) << "cursor " << uId << " at " << nSize;
            const Picture pic = ReadPicture(ii);
            DeleteObject(ii.hbmColor);
            DeleteObject(ii.hbmMask);
            // LoadImageW was called without LR_SHARED, so this cursor is a private copy to be
            // destroyed. That happens before the checks, so a fatal one does not leave it behind.
            DestroyCursor(hcur);
            EXPECT_EQ(uHot, ii.xHotspot) << "cursor " << uId << " at " << nSize;
            EXPECT_EQ(uHot, ii.yHotspot) << "cursor " << uId << " at " << nSize;
            ASSERT_EQ(nSize, pic.cx) << "cursor " << uId;
            EXPECT_FALSE(pic.Clear(uHot, uHot)) << "cursor " << uId << " at " << nSize;
            EXPECT_EQ(c_black, pic.Colour(uHot, uHot)) << "cursor " << uId << " at " << nSize;
            // Finds the angle that belongs to the id. The turn cursors are not in this table, so
            // they get no direction check.
            for (const auto& size : c_sizeCursors) {
                if (size.uId != uId)
                    continue;
                for (int nStep = 0; nStep < 16; ++nStep) {
                    const double dRadians = nStep * 22.5 * 3.141592653589793 / 180.0;
                    // The four pixels of the 32-pixel test, grown with the cursor: 5 at 40, 6 at
                    // 48, 7 at 56 and 8 at 64. At 48 and 45 degrees 6 * cos is 4.24, so the pixel
                    // is 4 to the right of and 4 below the hot spot.
                    const double dReach = 4.0 * nSize / 32;
                    const int x = (int)uHot + static_cast<int>(std::lround(dReach * std::cos(dRadians)));
                    const int y = (int)uHot + static_cast<int>(std::lround(dReach * std::sin(dRadians)));
                    const bool bBlack = !pic.Clear(x, y) && pic.Colour(x, y) == c_black;
                    EXPECT_EQ(bBlack, std::fmod(nStep * 22.5, 180.0) == size.dAngle)
                        << "cursor " << uId << " at " << nSize << " towards " << nStep * 22.5;
                }
            }
        }
    }
}

}  // namespace
