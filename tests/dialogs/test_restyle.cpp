// A change of transparency, shape or colour applied to the real gauge: the screen then shows
// exactly what a fresh start with the new settings shows, inside the outline and around it.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>

#include "hook/Messages.h"
#include "dialogs/Settei.h"
#include "gauge/View.h"
#include "tests/dialogs/SetteiFixture.h"
#include "tests/support/ShellScreen.h"

namespace {

const char kCentre[] = "GENTEN_PT_X=640\r\nGENTEN_PT_Y=512\r\n";
// The cursor rests here, off every gauge and dialog; both gauges are told where it is.
const POINT kCursor = { 1200, 60 };

class Restyle : public SetteiDialogTest {
protected:
    // Around the largest gauge of the cases, the full circle of radius 110 at the centre.
    static RECT Area() { return { 640 - 130, 512 - 130, 640 + 130, 512 + 130 }; }

    // Tells the gauge where the cursor is and lets it paint.
    void Settle()
    {
        SendMessageW(m_hwnd, WM_APP_MOUSEPOS, 0, MAKELPARAM(kCursor.x, kCursor.y));
        UpdateWindow(m_hwnd);
        PumpMessages();
    }
    // What the screen shows once the X server has shown the gauge's paint: the same picture
    // three times in a row.
    PixelImage Shown()
    {
        Settle();
        PixelImage last = ReadScreen(Area());
        int nSame = 0;
        for (int nTry = 0; nTry < 100 && nSame < 2; nTry++) {
            PumpMessages();
            Sleep(30);
            PixelImage now = ReadScreen(Area());
            nSame = now.bits == last.bits ? nSame + 1 : 0;
            last = now;
        }
        return last;
    }
    // Waits up to two seconds for the screen to show the picture; the pixels that differ then.
    int DifferFrom(const PixelImage& expected, POINT* pptFirst)
    {
        Settle();
        int nDiffer = 0;
        for (int nTry = 0; nTry < 60; nTry++) {
            PumpMessages();
            const PixelImage now = ReadScreen(Area());
            nDiffer = 0;
            for (int y = 0; y < now.cy; y++)
                for (int x = 0; x < now.cx; x++)
                    if (now.At(x, y) != expected.At(x, y) && nDiffer++ == 0)
                        *pptFirst = { Area().left + x, Area().top + y };
            if (nDiffer == 0)
                break;
            Sleep(30);
        }
        return nDiffer;
    }
};

} // namespace

TEST_F(Restyle, AfterApplyTheScreenShowsWhatAFreshStartShows)
{
    const struct {
        const char* pszCase;
        const char* pszBefore;
        std::function<void(CSetteiDlg&)> change;
        const char* pszAfter;
    } rows[] = {
        { "background transparent, then none", "LAYERED_DESIG=2\r\n", [](CSetteiDlg& d) { d.m_nLayeredMode = 0; },
          "LAYERED_DESIG=0\r\n" },
        { "a transparent full circle, then an opaque half", "LAYERED_DESIG=2\r\nSHAPE_KIND=360\r\n",
          [](CSetteiDlg& d) {
              d.m_nLayeredMode = 0;
              d.m_nShapeKind = 180;
          },
          "LAYERED_DESIG=0\r\nSHAPE_KIND=180\r\n" },
        { "background transparent, then none in another colour", "LAYERED_DESIG=2\r\n",
          [](CSetteiDlg& d) {
              d.m_nLayeredMode = 0;
              d.m_crBackground = 0x20C020;
          },
          "LAYERED_DESIG=0\r\nHAIKEI_IRO=2146336\r\n" },
        { "a quarter with a margin, transparent, then none", "LAYERED_DESIG=2\r\nSHAPE_KIND=90\r\nTESSMAR_ANGLE=30000000\r\n",
          [](CSetteiDlg& d) { d.m_nLayeredMode = 0; }, "LAYERED_DESIG=0\r\nSHAPE_KIND=90\r\nTESSMAR_ANGLE=30000000\r\n" },
        { "another background while transparent", "LAYERED_DESIG=2\r\n",
          [](CSetteiDlg& d) { d.m_crBackground = 0x20C020; }, "LAYERED_DESIG=2\r\nHAIKEI_IRO=2146336\r\n" },
        { "none, then background transparent", "LAYERED_DESIG=0\r\n", [](CSetteiDlg& d) { d.m_nLayeredMode = 2; },
          "LAYERED_DESIG=2\r\n" },
    };
    SetCursorPos(kCursor.x, kCursor.y);
    for (const auto& row : rows) {
        ASSERT_NE(nullptr, OpenGauge(std::string(kCentre) + row.pszAfter)) << row.pszCase;
        const PixelImage fresh = Shown();
        CloseGauge();
        PumpMessages();

        ASSERT_NE(nullptr, OpenDialog(std::string(kCentre) + row.pszBefore)) << row.pszCase;
        Shown();
        row.change(*g_pSetteiDlg);
        Click(1000);
        POINT ptFirst = { -1, -1 };
        EXPECT_EQ(0, DifferFrom(fresh, &ptFirst)) << row.pszCase << ": first at " << ptFirst.x << ", " << ptFirst.y;
        CloseSettingsDialog();
        CloseGauge();
        PumpMessages();
    }
}
