#include <gtest/gtest.h>

#include "gauge/TrayIcons.h"
#include "gauge/View.h"
#include "tests/support/ShellScreen.h"

TEST(IconIndex, FollowsShapeAndDirectionOfTheScale)
{
    const struct {
        double dBaseAngle;
        int nShapeKind;
        int nAway;
        bool bReverse;
        int nIndex;
    } rows[] = {
        { 0.0, 180, 0, false, 0 },
        { 270.0, 180, 0, false, 12 },      // base line pointing up
        { 270.0, 180, 0, true, 4 },        // 180 + 270 = 450: sixteenth 20, modulo 16
        { 11.25, 90, 0, false, 17 },
        { 0.0, 90, 90, false, 20 },        // a quarter offset by a quarter
        { 0.0, 90, 90, true, 24 },         // reversed: starts at 360 - 90 - 90
        { 0.0, 360, 0, false, 32 },
        { 123.4, 360, 0, true, 32 },
        { 11.25, 180, 0, false, 1 },       // an exact half step rounds up
        { 11.2499, 180, 0, false, 0 },
        { 359.0, 180, 0, false, 0 },       // 15.96 sixteenths round to 16, which is 0
        { 348.75, 90, 0, false, 16 },
        { 348.7499, 90, 0, false, 31 },
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.nIndex, IconIndexOf(row.dBaseAngle, row.nShapeKind, row.nAway, row.bReverse))
            << row.dBaseAngle << " shape " << row.nShapeKind << " away " << row.nAway
            << (row.bReverse ? " reversed" : "");
}

TEST(IconIndex, UpdateBringsTheBaseAngleIntoOneTurnAndTellsAChange)
{
    CTessmarView& v = g_view;
    v.m_nShapeKind = 180;
    v.m_nAway = 0;
    v.m_bReverse = false;
    v.m_dBaseAngle = 0.0;
    v.m_nIconIndex = 0;
    EXPECT_FALSE(UpdateIconIndex());

    v.m_dBaseAngle = -90.0;
    EXPECT_TRUE(UpdateIconIndex());
    EXPECT_DOUBLE_EQ(270.0, v.m_dBaseAngle);
    EXPECT_EQ(12, v.m_nIconIndex);
    EXPECT_FALSE(UpdateIconIndex());

    v.m_dBaseAngle = 720.0 + 90.0;
    EXPECT_TRUE(UpdateIconIndex());
    EXPECT_DOUBLE_EQ(90.0, v.m_dBaseAngle);
    EXPECT_EQ(4, v.m_nIconIndex);
    v.m_dBaseAngle = 0.0;
    UpdateIconIndex();
}

// The generator names each picture by the icon index it draws; both records must name the
// resource of that picture, index by index (173 before 172 included).
TEST(IconIndex, BothRecordsPickThePictureDrawnForEachIndex)
{
    const HINSTANCE hinst = GetModuleHandleW(NULL);
    for (const TrayIconRecord& rec : g_trayIcons) {
        EXPECT_EQ(32898u, rec.uID);
        EXPECT_EQ(rec.nState == 0 ? 115u : 116u, rec.uTipId);
        for (int k = 0; k < kIconIndexCount; k++) {
            HICON hIcon = static_cast<HICON>(LoadImageW(hinst, MAKEINTRESOURCEW(rec.wIconIds[k]),
                                                        IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR));
            const IconPicture pic = ReadIcon(hIcon);
            if (hIcon != NULL)
                DestroyIcon(hIcon);
            const IconPicture expected = GeneratedIcon(TrayIconFile(rec.nState == 1, k));
            ASSERT_FALSE(expected.Empty());
            EXPECT_TRUE(pic == expected) << "state " << rec.nState << " index " << k << " id "
                                         << rec.wIconIds[k];
        }
    }
}
