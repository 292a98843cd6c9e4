#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "gauge/Angles.h"
#include "gauge/Value.h"
#include "gauge/View.h"
#include "render/Live.h"
#include "tests/support/GaugeFixture.h"
#include "tests/support/Pixels.h"
#include "window/Shape.h"

namespace {

const double kNone = std::numeric_limits<double>::infinity();
const int kRadius = 110;

struct Scale {
    int nShape;
    double dBase;
    bool bReverse;
    int nAway;
    int nKind;
};

// The frame with the given text written as the live layer's contract says: a font from
// m_lfValue, top-centre alignment at the value point, in the value colour.
PixelImage FrameWithText(const wchar_t* pszText)
{
    const CTessmarView& v = g_view;
    PixelImage frame = ReadBitmap(v.m_hbmFrame);
    HDC hdcScreen = GetDC(NULL);
    HDC hdc = CreateCompatibleDC(hdcScreen);
    HBITMAP hbm = CreateCompatibleBitmap(hdcScreen, frame.cx, frame.cy);
    ReleaseDC(NULL, hdcScreen);
    HGDIOBJ hOldBitmap = SelectObject(hdc, hbm);
    HDC hdcFrame = CreateCompatibleDC(hdc);
    HGDIOBJ hOldFrame = SelectObject(hdcFrame, v.m_hbmFrame);
    BitBlt(hdc, 0, 0, frame.cx, frame.cy, hdcFrame, 0, 0, SRCCOPY);
    SelectObject(hdcFrame, hOldFrame);
    DeleteDC(hdcFrame);

    HFONT hfont = CreateFontIndirectW(&v.m_lfValue);
    HGDIOBJ hOldFont = SelectObject(hdc, hfont);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, v.m_crValue);
    SetTextAlign(hdc, TA_TOP | TA_CENTER);
    TextOutW(hdc, v.m_ptOriginClient.x + v.m_ptValueText.x, v.m_ptOriginClient.y + v.m_ptValueText.y, pszText,
             lstrlenW(pszText));
    SelectObject(hdc, hOldFont);
    DeleteObject(hfont);
    SelectObject(hdc, hOldBitmap);
    DeleteDC(hdc);
    PixelImage img = ReadBitmap(hbm);
    DeleteObject(hbm);
    return img;
}

const Scale kHalf = { 180, 0.0, false, 0, 0 };

// A cursor far away in a screen direction (degrees clockwise from the right), and whether the
// arm points at it: only where the cursor's own mark is, never toward the opposite one.
struct ArmRow {
    const char* pszCase;
    Scale s;
    double dCursor;
    bool bArm;
    int nNoSmoothing;
};

const ArmRow kArmRows[] = {
    { "half", kHalf, 60.0, true, 1 },
    { "half, cursor on the base line", kHalf, 0.0, true, 1 },
    { "half, cursor above: only the opposite mark", kHalf, 300.0, false, 1 },
    { "quarter", { 90, 0.0, false, 0, 0 }, 30.0, true, 1 },
    { "quarter, opposite on the scale", { 90, 0.0, false, 0, 0 }, 210.0, false, 1 },
    { "quarter moved by 90", { 90, 0.0, false, 90, 0 }, 120.0, true, 1 },
    { "full circle", { 360, 0.0, false, 0, 0 }, 200.0, true, 1 },
    { "full circle, steep", { 360, 0.0, false, 0, 0 }, 287.0, true, 1 },
    { "reversed half", { 180, 0.0, true, 0, 0 }, 250.0, true, 1 },
    { "reversed half, below", { 180, 0.0, true, 0, 0 }, 70.0, false, 1 },
    { "turned half", { 180, 37.5, false, 0, 0 }, 100.0, true, 1 },
    { "turned reversed quarter", { 90, 200.0, true, 0, 0 }, 150.0, true, 1 },
    { "gradient, steep sector", { 180, 0.0, false, 0, 4 }, 80.0, false, 1 },
    // Straight through the value plate, and along its edge.
    { "half, through the plate", kHalf, 90.0, true, 1 },
    { "half, along the plate's edge", kHalf, 57.0, true, 1 },
    { "full circle, through the plate", { 360, 0.0, false, 0, 0 }, 90.0, true, 1 },
    { "full circle turned, through the plate", { 360, 200.0, false, 0, 0 }, 90.0, true, 1 },
    { "quarter, through the plate", { 90, 0.0, false, 0, 0 }, 20.0, true, 1 },
    { "turned reversed half, through the plate", { 180, 300.0, true, 0, 0 }, 210.0, true, 1 },
    { "smooth half, through the plate", kHalf, 90.0, true, 0 },
    { "smooth half", kHalf, 60.0, true, 0 },
    { "smooth turned full circle", { 360, 123.0, false, 0, 0 }, 333.0, true, 0 },
};

class LiveLayer : public GaugeWindowTest {
protected:
    void SetUp() override { ASSERT_NE(nullptr, OpenGauge("GENTEN_PT_X=640\r\nGENTEN_PT_Y=512\r\n")); }

    void Show(const Scale& s, double dMeasured, POINT ptValueText = { 0, 30 })
    {
        CTessmarView& v = g_view;
        v.m_nShapeKind = s.nShape;
        v.m_dBaseAngle = s.dBase;
        v.m_bReverse = s.bReverse;
        v.m_nAway = s.nAway;
        v.m_nMeasureKind = s.nKind;
        v.m_nRadius = kRadius;
        v.m_ptOrigin = { 640, 512 };
        RebuildFrame(m_hwnd);
        // Set after the rebuild: the value plate places the text there once it is drawn.
        v.m_ptValueText = ptValueText;
        v.m_dMeasured = dMeasured;
    }

    // Screen directions (whole degrees) of the value-coloured pixels on the rim.
    static std::vector<int> RimDirections(const PixelImage& img)
    {
        const CTessmarView& v = g_view;
        std::vector<int> counts(360, 0);
        for (int y = 0; y < img.cy; y++)
            for (int x = 0; x < img.cx; x++) {
                const double dx = x - v.m_ptOriginClient.x;
                const double dy = y - v.m_ptOriginClient.y;
                const double d = std::hypot(dx, dy);
                if (img.At(x, y) != v.m_crValue || d < kRadius - 12 || d > kRadius + 1)
                    continue;
                double a = std::atan2(dy, dx) * 180.0 / kPi;
                NormalizeAngle(a);
                counts[(int)std::floor(a + 0.5) % 360]++;
            }
        return counts;
    }

    // The marks lie exactly in the expected screen directions, each about ten pixels long.
    static void ExpectMarks(const PixelImage& img, std::vector<int> directions, const std::string& strCase)
    {
        const std::vector<int> counts = RimDirections(img);
        int nNear = 0;
        for (int a : directions) {
            int n = 0;
            for (int k = -2; k <= 2; k++)
                n += counts[(a + k + 360) % 360];
            EXPECT_GE(n, 6) << strCase << ": mark at " << a;
            nNear += n;
        }
        int nAll = 0;
        for (int n : counts)
            nAll += n;
        EXPECT_EQ(nAll, nNear) << strCase << ": value-coloured pixels on the rim elsewhere";
    }

    // The cursor 4000 pixels away in screen direction dDegrees, as the tracking gets it.
    void PlaceFarCursor(double dDegrees)
    {
        const double phi = dDegrees * kPi / 180.0;
        const POINT o = g_view.m_ptOriginClient;
        TrackCursor({ o.x + (LONG)std::lround(4000.0 * std::cos(phi)), o.y + (LONG)std::lround(4000.0 * std::sin(phi)) },
                    m_hwnd);
    }

    // The paint with the arm against the same paint without it: every pixel it changed lies on
    // the line from the centre to the rim (nRim pixels) toward dDegrees, none on the value
    // plate (the frame's pixels of the plate colour), and the line is unbroken from the centre
    // to the rim in the value colour but where it crosses the plate.
    static void ExpectArm(double dDegrees, bool bArm, int nRim, const std::string& strCase)
    {
        CTessmarView& v = g_view;
        v.m_bArm = false;
        const PixelImage off = PaintedImage();
        v.m_bArm = true;
        const PixelImage on = PaintedImage();
        v.m_bArm = false;
        const PixelImage frame = ReadBitmap(v.m_hbmFrame);
        ASSERT_EQ(off.cx, on.cx);
        const COLORREF crPlate = v.m_crLabel;
        auto onPlate = [&frame, crPlate](int x, int y) { return frame.At(x, y) == crPlate; };
        const double c = std::cos(dDegrees * kPi / 180.0);
        const double s = std::sin(dDegrees * kPi / 180.0);
        const POINT o = v.m_ptOriginClient;
        int nChanged = 0, nAstray = 0, nOnPlate = 0;
        for (int y = 0; y < on.cy; y++)
            for (int x = 0; x < on.cx; x++) {
                if (on.At(x, y) == off.At(x, y))
                    continue;
                nChanged++;
                nOnPlate += onPlate(x, y);
                const double dAlong = (x - o.x) * c + (y - o.y) * s;
                const double dAcross = std::fabs(-(x - o.x) * s + (y - o.y) * c);
                nAstray += dAcross > 1.0 || dAlong < -1.0 || dAlong > nRim + 1.0;
            }
        EXPECT_EQ(0, nAstray) << strCase << ": pixels off the line";
        EXPECT_EQ(0, nOnPlate) << strCase << ": the arm over the value plate";
        if (!bArm) {
            EXPECT_EQ(0, nChanged) << strCase << ": an arm where none belongs";
            return;
        }
        EXPECT_GE(nChanged, nRim / 2) << strCase;
        // Step by whole pixels along the line's major axis; each step needs an inked pixel
        // within a pixel of the line across it. The centre pixel itself is the line algorithm's
        // to light or not (Wine's leaves it out in some directions), so the steps start at 1.
        const bool bAlongX = std::fabs(c) >= std::fabs(s);
        const double dMajor = bAlongX ? c : s;
        const int nSteps = (int)std::floor(nRim * std::fabs(dMajor)) - 1;
        int nGaps = 0;
        for (int m = 1; m <= nSteps; m++) {
            const int nMajor = dMajor < 0 ? -m : m;
            const double dMinor = nMajor * (bAlongX ? s / c : c / s);
            bool bInked = false, bPlate = false;
            for (int nMinor = (int)std::floor(dMinor - 1.0); nMinor <= (int)std::ceil(dMinor + 1.0); nMinor++) {
                if (std::fabs(nMinor - dMinor) > 1.0)
                    continue;
                const int x = o.x + (bAlongX ? nMajor : nMinor);
                const int y = o.y + (bAlongX ? nMinor : nMajor);
                bInked = bInked || on.At(x, y) == v.m_crValue;
                bPlate = bPlate || onPlate(x, y);
            }
            nGaps += !bInked && !bPlate;
        }
        EXPECT_EQ(0, nGaps) << strCase << ": steps without ink along the arm";
    }

    void ExpectArmRows(int nRim, const std::string& strDpi)
    {
        const int nSmoothing = g_view.m_nNoSmoothing;
        for (const ArmRow& row : kArmRows) {
            if (row.nNoSmoothing == 0 && nSmoothing == 2)
                continue;
            g_view.m_nNoSmoothing = row.nNoSmoothing;
            Show(row.s, kNone);
            PlaceFarCursor(row.dCursor);
            ExpectArm(row.dCursor, row.bArm, nRim, strDpi + row.pszCase);
        }
        g_view.m_nNoSmoothing = 1;
    }

    // The paint matches the frame with this text, away from the rim where the marks go.
    static void ExpectText(const PixelImage& img, const wchar_t* pszText, const std::string& strCase)
    {
        const CTessmarView& v = g_view;
        const PixelImage expected = FrameWithText(pszText);
        ASSERT_EQ(expected.cx, img.cx);
        int nDiffer = 0, nInk = 0;
        for (int y = 0; y < img.cy; y++)
            for (int x = 0; x < img.cx; x++) {
                if (std::hypot(x - v.m_ptOriginClient.x, y - v.m_ptOriginClient.y) > kRadius - 14)
                    continue;
                nDiffer += img.At(x, y) != expected.At(x, y);
                nInk += img.At(x, y) == v.m_crValue;
            }
        EXPECT_EQ(0, nDiffer) << strCase;
        EXPECT_GE(nInk, 2) << strCase << ": no text";
    }
};

} // namespace

TEST(MarkOffset, FollowsTheScalesDirection)
{
    EXPECT_EQ(90.0, MarkOffset(90.0, 0, false));
    EXPECT_EQ(270.0, MarkOffset(90.0, 180, false));
    EXPECT_EQ(270.0, MarkOffset(90.0, 0, true));
    EXPECT_EQ(90.0, MarkOffset(90.0, 180, true));
    EXPECT_EQ(10.0, MarkOffset(190.0, 180, false));
    EXPECT_EQ(0.0, MarkOffset(0.0, 0, true));
}

TEST_F(LiveLayer, MarksSitOnTheRimWhereTheScaleIs)
{
    struct Row {
        const char* pszCase;
        Scale s;
        double dMeasured;
        std::vector<int> directions;
    } rows[] = {
        { "centre", kHalf, kNone, {} },
        { "below", kHalf, 90.0, { 90 } },
        { "above: only the opposite", kHalf, 270.0, { 90 } },
        { "on the base line: both ends", kHalf, 0.0, { 0, 180 } },
        { "half at 30", kHalf, 30.0, { 30 } },
        { "half, opposite of 200", kHalf, 200.0, { 20 } },
        { "reversed half", { 180, 0.0, true, 0, 0 }, 90.0, { 270 } },
        { "reversed half, opposite", { 180, 0.0, true, 0, 0 }, 270.0, { 270 } },
        { "half turned down", { 180, 90.0, false, 0, 0 }, 90.0, { 180 } },
        { "full circle: one mark", { 360, 0.0, false, 0, 0 }, 200.0, { 200 } },
        { "full circle on the base line", { 360, 0.0, false, 0, 0 }, 0.0, { 0 } },
        { "quarter at 45", { 90, 0.0, false, 0, 0 }, 45.0, { 45 } },
        { "quarter, opposite of 225", { 90, 0.0, false, 0, 0 }, 225.0, { 45 } },
        { "quarter: 135 is off the scale", { 90, 0.0, false, 0, 0 }, 135.0, {} },
        { "quarter moved by 90", { 90, 0.0, false, 90, 0 }, 120.0, { 120 } },
        { "reversed quarter moved by 90", { 90, 0.0, true, 90, 0 }, 120.0, { 240 } },
        { "gradient: steep sector", { 180, 0.0, false, 0, 4 }, 60.0, {} },
        { "gradient at 30", { 180, 0.0, false, 0, 4 }, 30.0, { 30 } },
        { "gradient, opposite of 200", { 180, 0.0, false, 0, 4 }, 200.0, { 20 } },
    };
    g_view.m_nNoSmoothing = 1;
    for (const Row& row : rows) {
        Show(row.s, row.dMeasured);
        ExpectMarks(PaintedImage(), row.directions, row.pszCase);
    }
}

TEST_F(LiveLayer, ValueIsWrittenAtTheValuePoint)
{
    struct Row {
        int nKind;
        double dMeasured;
        POINT ptValueText;
        LONG lEscapement;
        const wchar_t* pszText;
    } rows[] = {
        { 0, kNone, { 0, 0 }, 0, L"---" },
        { 0, 90.0, { 0, 30 }, 0, L"90.0" },
        { 0, 45.5, { -20, 40 }, 0, L"45.5" },
        { 1, 45.5, { 0, 30 }, 0, L"45-30" },
        { 4, 60.0, { 0, 30 }, 0, L"-" },
        // The plate turns the text along the base line through the font's escapement.
        { 0, 12.0, { -30, 0 }, 900, L"12.0" },
    };
    for (const Row& row : rows) {
        Show({ 180, 0.0, false, 0, row.nKind }, row.dMeasured, row.ptValueText);
        g_view.m_nDecimalDegree = 1;
        g_view.m_lfValue.lfEscapement = g_view.m_lfValue.lfOrientation = row.lEscapement;
        ExpectText(PaintedImage(), row.pszText, std::string(row.pszText, row.pszText + lstrlenW(row.pszText)));
    }
    g_view.m_lfValue.lfEscapement = g_view.m_lfValue.lfOrientation = 0;
}
TEST_F(LiveLayer, SmoothMarksGoThroughGdiplusExceptWithATransparentBackground)
{
    if (g_view.m_nNoSmoothing == 2)
        GTEST_SKIP() << "GDI+ is not available";
    // Wine's GDI+ draws without anti-aliasing, so the path shows by its end point instead: on a
    // slanted mark GDI+ paints the line's last pixel, a GDI LineTo stops before it.
    struct Row {
        int nNoSmoothing;
        int nLayeredMode;
        bool bSmooth;
    } rows[] = { { 0, 0, true }, { 0, 1, true }, { 0, 2, false }, { 1, 0, false } };
    for (const Row& row : rows) {
        g_view.m_nNoSmoothing = row.nNoSmoothing;
        g_view.m_nLayeredMode = row.nLayeredMode;
        for (double dMeasured : { 30.0, 60.0, 150.0 }) {
            Show(kHalf, dMeasured);
            const PixelImage img = PaintedImage();
            const std::string strCase = "smoothing " + std::to_string(row.nNoSmoothing) + " layered "
                + std::to_string(row.nLayeredMode) + " at " + std::to_string((int)dMeasured);
            ExpectMarks(img, { (int)dMeasured }, strCase);
            const POINT ptEnd = PointAt(kRadius, 0, false, DegreesToRadians(dMeasured));
            const COLORREF crEnd = img.At(g_view.m_ptOriginClient.x + ptEnd.x, g_view.m_ptOriginClient.y + ptEnd.y);
            EXPECT_EQ(row.bSmooth, crEnd == g_view.m_crValue) << strCase;
        }
    }
    g_view.m_nNoSmoothing = 1;
    g_view.m_nLayeredMode = 0;
}

TEST_F(LiveLayer, TheArmRunsFromTheCentreToTheRimTowardAFarCursor)
{
    g_view.m_nNoSmoothing = 1;
    ExpectArmRows(kRadius, "96 DPI, ");
}

TEST_F(LiveLayer, TheArmIsDrawnAtTheDpiTheWindowMovedTo)
{
    // As the system sends it when the window reaches a monitor at 150 %.
    RECT rc = { 200, 150, 700, 650 };
    SendMessageW(m_hwnd, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&rc));
    PumpMessages();
    // R 110 at 144 DPI, worked out by hand.
    ExpectArmRows(165, "144 DPI, ");
}

// The sign of a reading snapped to a line on the screen needs no colour to be seen: the value
// is underlined, along the text, and nothing else of the paint changes.
TEST_F(LiveLayer, ASnappedReadingIsUnderlined)
{
    for (LONG lEscapement : { 0L, 900L }) {
        Show(kHalf, 33.3, { 0, 30 });
        g_view.m_lfValue.lfEscapement = g_view.m_lfValue.lfOrientation = lEscapement;
        const PixelImage plain = PaintedImage();
        g_view.m_bSnapped = true;
        const PixelImage snapped = PaintedImage();
        g_view.m_bSnapped = false;
        ASSERT_EQ(plain.cx, snapped.cx);
        int nChanged = 0, nOtherColour = 0;
        RECT rc = { LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN };
        for (int y = 0; y < plain.cy; y++)
            for (int x = 0; x < plain.cx; x++) {
                if (plain.At(x, y) == snapped.At(x, y))
                    continue;
                nChanged++;
                nOtherColour += snapped.At(x, y) != g_view.m_crValue;
                rc = { std::min(rc.left, (LONG)x), std::min(rc.top, (LONG)y), std::max(rc.right, (LONG)x + 1),
                       std::max(rc.bottom, (LONG)y + 1) };
            }
        const LONG nAlong = lEscapement == 0 ? rc.right - rc.left : rc.bottom - rc.top;
        const LONG nAcross = lEscapement == 0 ? rc.bottom - rc.top : rc.right - rc.left;
        EXPECT_EQ(0, nOtherColour) << lEscapement;
        EXPECT_GE(nAlong, 16) << lEscapement << ": the line runs along the text \"33.3\"";
        EXPECT_LE(nAcross, 2) << lEscapement << ": a line, not a changed text";
        EXPECT_GE(nChanged, 16) << lEscapement;
    }
    g_view.m_lfValue.lfEscapement = g_view.m_lfValue.lfOrientation = 0;
}
