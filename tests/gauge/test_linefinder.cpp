// The line finder on pictures made here: anti-aliased lines from computed coverage and GDI's
// aliased ones, at many angles and widths, against noise, flat colour, short and distant lines.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "gauge/LineFinder.h"
#include "probes/LinePicture.h"

namespace {

const double kPi = 3.141592653589793;
const int kSide = 900;
const double kVertex = 450.0;
const DWORD kPaper = 0xF4F0E8;
const DWORD kInk = 0x202830;

double DirectionOf(POINT pt)
{
    return std::atan2(pt.y - kVertex, pt.x - kVertex) * 180.0 / kPi;
}

// The search the gauge makes for a cursor at pt with its centre on the vertex.
FoundLine Find(const LinePicture& pic, POINT pt, const std::vector<BYTE>* pMask = nullptr)
{
    const PixelView view = { pic.pixels.data(), pMask != nullptr ? pMask->data() : nullptr, pic.nWidth, pic.nHeight };
    const double d = std::hypot(pt.x - kVertex, pt.y - kVertex);
    return FindLine(view, { (double)pt.x, (double)pt.y, DirectionOf(pt), SnapTolerance(d), d - 6.0 });
}

double AngleApart(double a, double b)
{
    return std::fabs(std::remainder(a - b, 360.0));
}

// A ray from the vertex out past the cursor's reach.
LinePicture Ray(bool bSmooth, double dDegrees, int nWidth, double dLength)
{
    LinePicture pic = FlatPicture(kSide, kSide, kPaper);
    const POINT ptEnd = PixelAlong(kVertex, kVertex, dDegrees, dLength);
    if (bSmooth)
        DrawCoverageLine(pic, kVertex, kVertex, kVertex + dLength * std::cos(dDegrees * kPi / 180.0),
                         kVertex + dLength * std::sin(dDegrees * kPi / 180.0), nWidth, kInk);
    else
        DrawGdiLine(pic, { (LONG)kVertex, (LONG)kVertex }, ptEnd, nWidth, kInk);
    return pic;
}

const double kAngles[] = { 0.0,   0.3,   1.0,   7.5,   15.0,  26.57, 30.0,  44.0,  45.0,  60.0,  89.6,  90.0,
                           91.0,  120.0, 135.0, 150.0, 170.0, 179.7, 200.0, 250.0, 270.3, 300.0, 330.0, 359.4 };
const int kDistances[] = { 60, 150, 250 };

TEST(LineFinder, RaysOfEveryWidthAtManyAnglesGiveTheirDirection)
{
    for (bool bSmooth : { true, false }) {
        const double dBound = bSmooth ? 0.1 : 0.5;
        double dWorst = 0.0;
        for (int nWidth = 1; nWidth <= 5; nWidth++) {
            for (size_t i = 0; i < std::size(kAngles); i++) {
                const double dAngle = kAngles[i];
                const int d = kDistances[(i + nWidth) % std::size(kDistances)];
                const LinePicture pic = Ray(bSmooth, dAngle, nWidth, d + 180.0);
                const POINT pt = PixelAlong(kVertex, kVertex, dAngle, d);
                const FoundLine found = Find(pic, pt);
                const std::string strCase = std::string(bSmooth ? "anti-aliased" : "aliased") + " width "
                    + std::to_string(nWidth) + " at " + std::to_string(dAngle) + " degrees, cursor "
                    + std::to_string(d) + " px out";
                ASSERT_TRUE(found.bFound) << strCase;
                const double dOff = AngleApart(found.dDirection, dAngle);
                EXPECT_LE(dOff, dBound) << strCase;
                dWorst = std::max(dWorst, dOff);
            }
        }
        std::printf("%s: worst %.3f degrees\n", bSmooth ? "anti-aliased" : "aliased", dWorst);
    }
}

// A light line on a dark ground, and the edge between two fills, are lines as well.
TEST(LineFinder, LightLinesAndEdgesBetweenTwoColoursAreFound)
{
    for (double dAngle : { 12.0, 100.0, 222.0 }) {
        LinePicture light = FlatPicture(kSide, kSide, 0x102040);
        DrawCoverageLine(light, kVertex, kVertex, kVertex + 400 * std::cos(dAngle * kPi / 180.0),
                         kVertex + 400 * std::sin(dAngle * kPi / 180.0), 2.0, 0xFFFFA0);
        LinePicture edge = FlatPicture(kSide, kSide, 0xD04020);
        FillHalfPlane(edge, kVertex, kVertex, dAngle, 0x2040D0);
        for (const LinePicture* pPic : { &light, &edge }) {
            const FoundLine found = Find(*pPic, PixelAlong(kVertex, kVertex, dAngle, 200));
            ASSERT_TRUE(found.bFound) << dAngle << (pPic == &light ? " light line" : " edge");
            EXPECT_LE(AngleApart(found.dDirection, dAngle), 0.1) << dAngle;
        }
    }
}

// The cursor a pixel or three beside the line still finds it; farther off it does not.
TEST(LineFinder, TheLineMustRunWithinAFewPixelsOfTheCursor)
{
    const double dAngle = 33.0;
    const LinePicture pic = Ray(true, dAngle, 2, 450);
    struct Row {
        double dSide;
        bool bFound;
    } rows[] = { { 0, true }, { 1, true }, { -2, true }, { 3, true }, { -3, true }, { 6, false }, { -9, false },
                 { 20, false } };
    for (const Row& r : rows) {
        const POINT pt = PixelAlong(kVertex + r.dSide * std::cos((dAngle + 90) * kPi / 180.0),
                                    kVertex + r.dSide * std::sin((dAngle + 90) * kPi / 180.0), dAngle, 250);
        const FoundLine found = Find(pic, pt);
        EXPECT_EQ(r.bFound, found.bFound) << "cursor " << r.dSide << " px beside the line";
        if (found.bFound) {
            EXPECT_LE(AngleApart(found.dDirection, dAngle), 0.1) << r.dSide;
        }
    }
}

// A line whose direction is farther from the centre-to-cursor direction than the cursor's
// pixel error and the margin does not run toward the centre: no snap.
TEST(LineFinder, ALineThatDoesNotRunTowardTheCentreIsNotTaken)
{
    struct Row {
        double dTurn; // the line's turn about the cursor away from the ray
        int d;
        bool bFound;
    } rows[] = { { 0.5, 250, true }, { -0.9, 100, true }, { 1.6, 100, true }, { 2.5, 100, false },
                 { -1.5, 300, false }, { 4.0, 60, false }, { 10.0, 200, false } };
    for (const Row& r : rows) {
        const double dAngle = 70.0;
        const POINT pt = PixelAlong(kVertex, kVertex, dAngle, r.d);
        LinePicture pic = FlatPicture(kSide, kSide, kPaper);
        const double dLine = (dAngle + r.dTurn) * kPi / 180.0;
        DrawCoverageLine(pic, pt.x - 200 * std::cos(dLine), pt.y - 200 * std::sin(dLine),
                         pt.x + 200 * std::cos(dLine), pt.y + 200 * std::sin(dLine), 1.0, kInk);
        const FoundLine found = Find(pic, pt);
        EXPECT_EQ(r.bFound, found.bFound) << "turned " << r.dTurn << " at " << r.d;
        if (found.bFound) {
            EXPECT_LE(AngleApart(found.dDirection, dAngle + r.dTurn), 0.1) << r.dTurn;
        }
    }
}

TEST(LineFinder, NoiseFlatColourAndShortLinesNeverSnap)
{
    const LinePicture flat = FlatPicture(kSide, kSide, 0x808080);
    const LinePicture noise = NoisePicture(kSide, kSide, 7);
    LinePicture grainy = FlatPicture(kSide, kSide, 0);
    std::mt19937 rng(3);
    for (DWORD& p : grainy.pixels)
        p = 0x010101 * (0x70 + rng() % 0x20);
    int nSnapped = 0;
    for (int i = 0; i < 200; i++) {
        const POINT pt = PixelAlong(kVertex, kVertex, i * 7.3, 60 + i % 5 * 70);
        for (const LinePicture* pPic : { &flat, &noise, static_cast<const LinePicture*>(&grainy) })
            nSnapped += Find(*pPic, pt).bFound ? 1 : 0;
    }
    EXPECT_EQ(0, nSnapped) << "of 600 positions over flat colour, noise and faint grain";
    for (double dLength : { 20.0, 40.0 }) {
        LinePicture pic = FlatPicture(kSide, kSide, kPaper);
        const POINT pt = PixelAlong(kVertex, kVertex, 50, 200);
        DrawCoverageLine(pic, pt.x - dLength / 2 * std::cos(50 * kPi / 180), pt.y - dLength / 2 * std::sin(50 * kPi / 180),
                         pt.x + dLength / 2 * std::cos(50 * kPi / 180), pt.y + dLength / 2 * std::sin(50 * kPi / 180), 2.0,
                         kInk);
        EXPECT_FALSE(Find(pic, pt).bFound) << "a line " << dLength << " px long";
    }
}

// Two rays from the vertex: the one the cursor lies on, even where the other comes near.
TEST(LineFinder, OfTwoRaysFromOneVertexTheOneNearerTheCursorsDirection)
{
    for (double dApart : { 20.0, 35.0, 90.0 }) {
        for (int d : { 60, 120, 300 }) {
            LinePicture pic = Ray(true, 40.0, 2, 450);
            DrawCoverageLine(pic, kVertex, kVertex, kVertex + 420 * std::cos((40 + dApart) * kPi / 180),
                             kVertex + 420 * std::sin((40 + dApart) * kPi / 180), 2.0, kInk);
            for (double dOn : { 40.0, 40.0 + dApart }) {
                const FoundLine found = Find(pic, PixelAlong(kVertex, kVertex, dOn, d));
                ASSERT_TRUE(found.bFound) << dApart << " apart, on " << dOn << " at " << d;
                EXPECT_LE(AngleApart(found.dDirection, dOn), 0.1) << dApart << " apart, on " << dOn << " at " << d;
            }
        }
    }
}

// Masked pixels are never looked at: a line under them is no line.
TEST(LineFinder, MaskedPixelsAreNotLookedAt)
{
    const LinePicture pic = Ray(true, 200.0, 1, 440);
    const POINT pt = PixelAlong(kVertex, kVertex, 200.0, 200);
    std::vector<BYTE> mask(pic.pixels.size(), 0);
    EXPECT_TRUE(Find(pic, pt, &mask).bFound);
    // A window over the cursor's surroundings.
    for (int y = pt.y - 40; y <= pt.y + 40; y++)
        for (int x = pt.x - 40; x <= pt.x + 40; x++)
            mask[y * kSide + x] = 1;
    EXPECT_FALSE(Find(pic, pt, &mask).bFound);
}

} // namespace
