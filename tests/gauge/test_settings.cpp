/*
 * Checks how settings travel between the ini file beside the program and the global g_view.
 * LoadSaveSettings(true) fills g_view from the file and LoadSaveSettings(false) writes g_view
 * back, so a test usually loads a small body, looks at the fields, then saves and looks at the
 * text. g_view outlives each test, which is why a test loads or sets what it depends on before
 * checking it. The tests after the fixture's own need no ini file: they call the functions for the
 * first centre and for the program's paths directly.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "gauge/ModulePath.h"
#include "gauge/Settings.h"
#include "gauge/View.h"
#include "tests/support/Files.h"
#include "tests/support/GaugeFixture.h"

namespace {

// The order in which a save into a new file writes its keys. The first 42, up to ANTIALIAS, are
// those of the first version's file; newer keys come after them, so ARM_F has index 42. The
// garbage test also builds its files from this list.
const char* const kKeyOrder[] = {
    "IRO_BUF_0", "IRO_BUF_1", "IRO_BUF_2", "IRO_BUF_3", "IRO_BUF_4", "IRO_BUF_5", "IRO_BUF_6",
    "IRO_BUF_7", "IRO_BUF_8", "IRO_BUF_9", "IRO_BUF_A", "IRO_BUF_B", "IRO_BUF_C", "IRO_BUF_D",
    "IRO_BUF_E", "IRO_BUF_F", "TEMAE", "HAIKEI_IRO", "SOKUTEI_IRO", "MEMORI_IRO", "TURN_NURI_IRO",
    "TURN_WAKU_IRO", "SIZE_NURI_IRO", "SIZE_WAKU_IRO", "SOKUTEI_KIND", "DECIMAL_DO",
    "DECIMAL_RADIAN", "DECIMAL_PERCENT", "DECIMAL_GRAD", "GENTEN_PT_X", "GENTEN_PT_Y",
    "TESSMAR_ANGLE", "TESSMAR_RADIUS", "REVERSE_F", "YOHAKU_HABA", "TURN_AUTOMATIC_F", "TURN_KIND",
    "SHAPE_KIND", "AWAY_F", "LAYERED_DESIG", "LAYERED", "ANTIALIAS", "ARM_F",
    "HOTKEY_CENTRE", "HOTKEY_BASE", "HOTKEY_HOLD", "HOTKEY_COPY", "HOTKEY_SHOW", "SNAP_F",
    "LOUPE_F", "LOUPE_ZOOM",
};

// Each test starts without an ini file and leaves none behind, so no test reads another's keys.
class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_strIni = OwnIniPath();
        DeleteFileW(m_strIni.c_str());
        // The value 2 stands for missing GDI+ and a load does not change it. A test that sets it
        // would therefore switch the later tests to that path if TearDown did not put the old
        // value back.
        m_nSavedSmoothing = g_view.m_nNoSmoothing;
    }
    void TearDown() override
    {
        g_view.m_nNoSmoothing = m_nSavedSmoothing;
        DeleteFileW(m_strIni.c_str());
    }
    // Callers pass only KEY=value lines, each with its own CRLF; the section header is added here.
    void Load(const std::string& strBody)
    {
        WriteFileText(m_strIni, "[Tessmar]\r\n" + strBody);
        LoadSaveSettings(true);
    }
    // Deleting the file first makes the keys and their order the work of this one save, not of
    // lines already there.
    std::vector<std::string> SavedKeys()
    {
        DeleteFileW(m_strIni.c_str());
        LoadSaveSettings(false);
        std::vector<std::string> keys;
        for (const std::string& line : IniLines(m_strIni))
            keys.push_back(line.substr(0, line.find('=')));
        return keys;
    }
    // Saves into the file as it stands and leaves it there, so a test can load the saved text
    // again afterwards.
    std::string Saved(const char* pszKey)
    {
        LoadSaveSettings(false);
        return IniValue(m_strIni, pszKey);
    }

    std::wstring m_strIni;
    int m_nSavedSmoothing = 1;
};

// Every field inside the ranges the rest of the program relies on.
void ExpectValidState()
{
    const CTessmarView& v = g_view;
    EXPECT_TRUE(v.m_nMeasureKind >= 0 && v.m_nMeasureKind <= 4);
    EXPECT_TRUE(v.m_nDecimalDegree >= 0 && v.m_nDecimalDegree <= 2);
    EXPECT_TRUE(v.m_nDecimalRadian >= 0 && v.m_nDecimalRadian <= 4);
    EXPECT_TRUE(v.m_nDecimalPercent >= 0 && v.m_nDecimalPercent <= 2);
    EXPECT_TRUE(v.m_nDecimalGrad >= 0 && v.m_nDecimalGrad <= 2);
    EXPECT_TRUE(v.m_nMargin == 0 || v.m_nMargin == 4);
    EXPECT_TRUE(v.m_nTurnKind >= 0 && v.m_nTurnKind <= 2);
    EXPECT_TRUE(v.m_nShapeKind == 90 || v.m_nShapeKind == 180 || v.m_nShapeKind == 360);
    // A quarter gauge (90) is the only shape that may be turned away.
    EXPECT_TRUE(v.m_nAway == 0 || (v.m_nAway == 90 && v.m_nShapeKind == 90));
    EXPECT_TRUE(v.m_nLayeredMode >= 0 && v.m_nLayeredMode <= 2);
    EXPECT_TRUE(v.m_nLayeredAlpha >= 26 && v.m_nLayeredAlpha <= 255);
    EXPECT_TRUE(v.m_dBaseAngle >= 0.0 && v.m_dBaseAngle < 360.0);
    // There is no lower bound because a load keeps even a negative radius; the shape's minimum is
    // applied later, when the gauge opens.
    EXPECT_LE(v.m_nRadius, 512);
}

} // namespace

// With no file, each checked field must be set to its default by the load, whatever an earlier
// test left in g_view.
TEST_F(SettingsFile, MissingFileGivesDefaultsAndClosingWritesEveryKeyInOrder)
{
    LoadSaveSettings(true);
    const CTessmarView& v = g_view;
    EXPECT_TRUE(v.m_bTopmost);
    EXPECT_EQ(0xFFFF80u, v.m_crBackground);
    EXPECT_EQ(0x000080u, v.m_crValue);
    EXPECT_EQ(0x400000u, v.m_crScale);
    EXPECT_EQ(0xFFFFFFu, v.m_crTurnFill);
    EXPECT_EQ(0xC0C0C0u, v.m_crTurnFrame);
    EXPECT_EQ(0xFFFFFFu, v.m_crSizeFill);
    EXPECT_EQ(0xC0C0C0u, v.m_crSizeFrame);
    EXPECT_EQ(0, v.m_nMeasureKind);
    EXPECT_EQ(1, v.m_nDecimalDegree);
    EXPECT_EQ(2, v.m_nDecimalRadian);
    EXPECT_EQ(0, v.m_nDecimalPercent);
    EXPECT_EQ(1, v.m_nDecimalGrad);
    EXPECT_EQ(128, v.m_ptOrigin.x);
    EXPECT_EQ(128, v.m_ptOrigin.y);
    EXPECT_EQ(0.0, v.m_dBaseAngle);
    EXPECT_EQ(110, v.m_nRadius);
    EXPECT_FALSE(v.m_bReverse);
    EXPECT_EQ(0, v.m_nMargin);
    EXPECT_TRUE(v.m_bTurnAutomatic);
    EXPECT_EQ(2, v.m_nTurnKind);
    EXPECT_EQ(180, v.m_nShapeKind);
    EXPECT_EQ(0, v.m_nAway);
    EXPECT_EQ(0, v.m_nLayeredMode);
    EXPECT_EQ(255, v.m_nLayeredAlpha);
    EXPECT_FALSE(v.m_bArm);
    EXPECT_FALSE(v.m_bSnap);
    // Without GDI+ the field stays 2 through the load; otherwise the default is 1, no smoothing.
    if (v.m_nNoSmoothing != 2) {
        EXPECT_EQ(1, v.m_nNoSmoothing);
    }
    // The custom colours default to a ramp of greys: entry 15 is 0xF0F0F0, which the file holds as
    // 15790320.
    for (int i = 0; i < 16; i++)
        EXPECT_EQ((COLORREF)(i * 0x101010), g_view.m_crCustColors[i]);

    const std::vector<std::string> keys = SavedKeys();
    // Comparing the whole list catches a missing, repeated or misplaced key alike.
    EXPECT_EQ(std::vector<std::string>(std::begin(kKeyOrder), std::end(kKeyOrder)), keys);
    EXPECT_EQ("16777088", IniValue(m_strIni, "HAIKEI_IRO"));
    EXPECT_EQ("15790320", IniValue(m_strIni, "IRO_BUF_F"));
}

// A bad value meets one of several rules. Some fall back to the default (SHAPE_KIND=45 gives 180,
// LOUPE_ZOOM=17 gives 4), some are cut to the nearest limit (LAYERED=10 gives 26,
// TESSMAR_RADIUS=5000 gives 512), and for the flags any number but 0 counts as 1. LAYERED=-1 ends
// at 255, not at the lower limit. Text that is no number turns a flag off, and 0x starts a
// hexadecimal number.
TEST_F(SettingsFile, OutOfRangeValuesAreReplacedByTheirRule)
{
    struct Row {
        const char* pszIni;
        // Called after the load, and widened to 64 bits so that the colour 0xFF000000 compares as
        // a positive number.
        std::function<long long()> read;
        long long nExpected;
    } rows[] = {
        { "SHAPE_KIND=45", [] { return g_view.m_nShapeKind; }, 180 },
        { "SHAPE_KIND=90\r\nAWAY_F=90", [] { return g_view.m_nAway; }, 90 },
        { "SHAPE_KIND=180\r\nAWAY_F=90", [] { return g_view.m_nAway; }, 0 },
        { "SHAPE_KIND=90\r\nAWAY_F=45", [] { return g_view.m_nAway; }, 0 },
        { "YOHAKU_HABA=2", [] { return g_view.m_nMargin; }, 0 },
        { "YOHAKU_HABA=4", [] { return g_view.m_nMargin; }, 4 },
        { "LAYERED=10", [] { return g_view.m_nLayeredAlpha; }, 26 },
        { "LAYERED=300", [] { return g_view.m_nLayeredAlpha; }, 255 },
        { "LAYERED=-1", [] { return g_view.m_nLayeredAlpha; }, 255 },
        { "LAYERED_DESIG=3", [] { return g_view.m_nLayeredMode; }, 0 },
        { "LAYERED_DESIG=-1", [] { return g_view.m_nLayeredMode; }, 0 },
        { "TURN_KIND=3", [] { return g_view.m_nTurnKind; }, 2 },
        { "TURN_KIND=-1", [] { return g_view.m_nTurnKind; }, 2 },
        { "SOKUTEI_KIND=-1", [] { return g_view.m_nMeasureKind; }, 0 },
        { "SOKUTEI_KIND=5", [] { return g_view.m_nMeasureKind; }, 0 },
        { "SOKUTEI_KIND=0x3", [] { return g_view.m_nMeasureKind; }, 3 },
        { "DECIMAL_RADIAN=5", [] { return g_view.m_nDecimalRadian; }, 2 },
        { "DECIMAL_DO=-1", [] { return g_view.m_nDecimalDegree; }, 1 },
        { "DECIMAL_GRAD=3", [] { return g_view.m_nDecimalGrad; }, 1 },
        { "TESSMAR_RADIUS=5000", [] { return g_view.m_nRadius; }, 512 },
        { "TESSMAR_RADIUS=-7", [] { return g_view.m_nRadius; }, -7 },
        { "TEMAE=7", [] { return g_view.m_bTopmost; }, 1 },
        { "REVERSE_F=abc", [] { return g_view.m_bReverse; }, 0 },
        { "ARM_F=7", [] { return g_view.m_bArm; }, 1 },
        { "ARM_F=-1", [] { return g_view.m_bArm; }, 1 },
        { "ARM_F=abc", [] { return g_view.m_bArm; }, 0 },
        { "SNAP_F=7", [] { return g_view.m_bSnap; }, 1 },
        { "SNAP_F=abc", [] { return g_view.m_bSnap; }, 0 },
        { "LOUPE_F=7", [] { return g_view.m_bLoupe; }, 1 },
        { "LOUPE_F=0", [] { return g_view.m_bLoupe; }, 0 },
        { "LOUPE_ZOOM=2", [] { return g_view.m_nLoupeZoom; }, 2 },
        { "LOUPE_ZOOM=16", [] { return g_view.m_nLoupeZoom; }, 16 },
        { "LOUPE_ZOOM=1", [] { return g_view.m_nLoupeZoom; }, 4 },
        { "LOUPE_ZOOM=17", [] { return g_view.m_nLoupeZoom; }, 4 },
        { "LOUPE_ZOOM=-8", [] { return g_view.m_nLoupeZoom; }, 4 },
        { "LOUPE_ZOOM=abc", [] { return g_view.m_nLoupeZoom; }, 4 },
        { "LOUPE_ZOOM=0x8", [] { return g_view.m_nLoupeZoom; }, 8 },
        { "GENTEN_PT_X=-500", [] { return g_view.m_ptOrigin.x; }, -500 },
        { "HAIKEI_IRO=4278190080", [] { return g_view.m_crBackground; }, 0xFF000000LL },
    };
    // The 512 expected for an oversized radius is half of these 1,024 rows, so the table is only
    // meant for this screen size.
    ASSERT_EQ(1280, GetSystemMetrics(SM_CXSCREEN));
    ASSERT_EQ(1024, GetSystemMetrics(SM_CYSCREEN));
    for (const Row& row : rows) {
        Load(std::string(row.pszIni) + "\r\n");
        EXPECT_EQ(row.nExpected, row.read()) << row.pszIni;
    }
}

// Keys missing from an older file must take their defaults, and saving must keep the old lines as
// they were and put the new ones behind them.
TEST_F(SettingsFile, AFileOfTheFirstVersionReadsAsBeforeAndGetsTheNewKeysLast)
{
    // From TEMAE to LAYERED each value differs from its default, so a key the load passed over
    // would come back as a changed line. ANTIALIAS=0 is written back the same with or without
    // GDI+.
    const std::vector<std::string> firstVersion = {
        "IRO_BUF_0=255", "IRO_BUF_1=1052688", "IRO_BUF_2=2105376", "IRO_BUF_3=3158064",
        "IRO_BUF_4=4210752", "IRO_BUF_5=5263440", "IRO_BUF_6=6316128", "IRO_BUF_7=7368816",
        "IRO_BUF_8=8421504", "IRO_BUF_9=9474192", "IRO_BUF_A=10526880", "IRO_BUF_B=11579568",
        "IRO_BUF_C=12632256", "IRO_BUF_D=13684944", "IRO_BUF_E=14737632", "IRO_BUF_F=4278190080",
        "TEMAE=0", "HAIKEI_IRO=8454143", "SOKUTEI_IRO=255", "MEMORI_IRO=0", "TURN_NURI_IRO=65280",
        "TURN_WAKU_IRO=0", "SIZE_NURI_IRO=16711680", "SIZE_WAKU_IRO=0", "SOKUTEI_KIND=2",
        "DECIMAL_DO=2", "DECIMAL_RADIAN=4", "DECIMAL_PERCENT=1", "DECIMAL_GRAD=0", "GENTEN_PT_X=400",
        "GENTEN_PT_Y=300", "TESSMAR_ANGLE=90000000", "TESSMAR_RADIUS=150", "REVERSE_F=1",
        "YOHAKU_HABA=4", "TURN_AUTOMATIC_F=0", "TURN_KIND=1", "SHAPE_KIND=90", "AWAY_F=90",
        "LAYERED_DESIG=1", "LAYERED=200", "ANTIALIAS=0",
    };
    std::string strBody;
    for (const std::string& line : firstVersion)
        strBody += line + "\r\n";
    // Starting from both states shows that a missing key switches the flag off and does not just
    // leave it alone.
    for (bool bBefore : { false, true }) {
        g_view.m_bArm = bBefore;
        g_view.m_bSnap = bBefore;
        g_view.m_bLoupe = bBefore;
        // 9 is a valid zoom, so it would survive if the load left the field untouched.
        g_view.m_nLoupeZoom = 9;
        Load(strBody);
        EXPECT_FALSE(g_view.m_bArm) << "no key, no arm";
        EXPECT_FALSE(g_view.m_bSnap) << "no key, no snapping";
        EXPECT_FALSE(g_view.m_bLoupe) << "no key, no loupe";
        EXPECT_EQ(4, g_view.m_nLoupeZoom);
        EXPECT_EQ(150, g_view.m_nRadius);
        EXPECT_EQ(90, g_view.m_nAway);
        LoadSaveSettings(false);
        std::vector<std::string> expected = firstVersion;
        expected.push_back("ARM_F=0");
        for (const char* pszChord : { "HOTKEY_CENTRE=Ctrl+Alt+Shift+V", "HOTKEY_BASE=Ctrl+Alt+Shift+B",
                                      "HOTKEY_HOLD=Ctrl+Alt+Shift+H", "HOTKEY_COPY=Ctrl+Alt+Shift+C",
                                      "HOTKEY_SHOW=Ctrl+Alt+Shift+S" })
            expected.push_back(pszChord);
        for (const char* pszLine : { "SNAP_F=0", "LOUPE_F=0", "LOUPE_ZOOM=4" })
            expected.push_back(pszLine);
        EXPECT_EQ(expected, IniLines(m_strIni));

        // Saving again over the same file must change these values in place, without moving or
        // repeating a line.
        g_view.m_bArm = true;
        g_view.m_bLoupe = true;
        g_view.m_nLoupeZoom = 16;
        LoadSaveSettings(false);
        // Index 42 is the first line after the old file's 42. The loupe and snap lines are counted
        // from the end, where SNAP_F, LOUPE_F and LOUPE_ZOOM stand in that order.
        expected[42] = "ARM_F=1";
        expected[expected.size() - 2] = "LOUPE_F=1";
        expected.back() = "LOUPE_ZOOM=16";
        EXPECT_EQ(expected, IniLines(m_strIni));

        g_view.m_bSnap = true;
        LoadSaveSettings(false);
        expected[expected.size() - 3] = "SNAP_F=1";
        EXPECT_EQ(expected, IniLines(m_strIni));
        g_view.m_bSnap = false;
    }
}

TEST_F(SettingsFile, ValuesAreWrittenBackInTheirCanonicalForm)
{
    // The file holds the angle in millionths of a degree: 450000000 is 450 degrees, which is 90
    // after one whole turn is taken off.
    Load("TEMAE=7\r\nHAIKEI_IRO=4278190080\r\nTESSMAR_ANGLE=450000000\r\n");
    EXPECT_DOUBLE_EQ(90.0, g_view.m_dBaseAngle);
    EXPECT_EQ("1", Saved("TEMAE"));
    EXPECT_EQ("4278190080", Saved("HAIKEI_IRO"));
    EXPECT_EQ("90000000", Saved("TESSMAR_ANGLE"));

    // In millionths this is 359999999.6, which rounds up to a full turn in the file. The next load
    // must fold it to 0, or the field would leave its range of 0 up to but not including 360.
    g_view.m_dBaseAngle = 359.9999996;
    EXPECT_EQ("360000000", Saved("TESSMAR_ANGLE"));
    LoadSaveSettings(true);
    EXPECT_EQ(0.0, g_view.m_dBaseAngle);

    // A negative angle, as a hand-edited file may hold, turns the other way.
    for (const auto& c : { std::make_pair("-1", 359.999999), std::make_pair("-90000000", 270.0),
                           std::make_pair("-2147483648", 12.516352) }) {
        // The last pair is the lowest 32-bit number: -2147.483648 degrees plus six turns, 2160,
        // gives 12.516352.
        Load(std::string("TESSMAR_ANGLE=") + c.first + "\r\n");
        EXPECT_NEAR(c.second, g_view.m_dBaseAngle, 1e-9) << c.first;
    }
    // Saving folds a negative angle as well, not only loading.
    g_view.m_dBaseAngle = -90.0;
    EXPECT_EQ("270000000", Saved("TESSMAR_ANGLE"));
}

// The field runs opposite to the key: ANTIALIAS=1 gives 0 and ANTIALIAS=0 gives 1. At 2 the key is
// ignored on loading and written as 0, even over a 1 in the file.
TEST_F(SettingsFile, SmoothingKeyIsSkippedWithoutGdiplus)
{
    if (g_view.m_nNoSmoothing != 2) {
        Load("ANTIALIAS=1\r\n");
        EXPECT_EQ(0, g_view.m_nNoSmoothing);
        EXPECT_EQ("1", Saved("ANTIALIAS"));
        Load("ANTIALIAS=0\r\n");
        EXPECT_EQ(1, g_view.m_nNoSmoothing);
        EXPECT_EQ("0", Saved("ANTIALIAS"));
    }
    g_view.m_nNoSmoothing = 2;
    Load("ANTIALIAS=1\r\n");
    EXPECT_EQ(2, g_view.m_nNoSmoothing);
    EXPECT_EQ("0", Saved("ANTIALIAS"));
}

TEST_F(SettingsFile, GarbageFilesLoadIntoValidStateAndSaveCleanly)
{
    // The seed is fixed and the standard defines this generator's output, so each run builds the
    // same files and a failure can be repeated.
    std::mt19937 rng(20261220);
    // Besides digits it holds the characters that shape an ini file (=, ;, brackets, line ends),
    // so a value can break its line or seem to open a section, and two bytes outside ASCII.
    const std::string kAlphabet = "=-0123456789xXabcdefABCDEF_ [];\r\n\t\x81\xfe";
    for (int nFile = 0; nFile < 12; nFile++) {
        std::string strBody;
        for (const char* pszKey : kKeyOrder) {
            // Leaving out about one key in four mixes defaults with garbage in the same load.
            if (rng() % 4 == 0)
                continue;
            strBody += std::string(pszKey) + "=";
            const int cch = (int)(rng() % 14);
            for (int i = 0; i < cch; i++)
                strBody += kAlphabet[rng() % kAlphabet.size()];
            strBody += "\r\n";
        }
        Load(strBody);
        ExpectValidState();
        // SavedKeys deletes the garbage file first, so the count is that of a new file. On failure
        // the body is printed.
        ASSERT_EQ(std::end(kKeyOrder) - std::begin(kKeyOrder), (std::ptrdiff_t)SavedKeys().size()) << strBody;
        // ExpectValidState does not cover the zoom.
        EXPECT_TRUE(g_view.m_nLoupeZoom >= 2 && g_view.m_nLoupeZoom <= 16);
    }
}

// The first start's centre keeps the default gauge's whole window (r left and up of the centre,
// r + 1 right and down) on the primary screen at every DPI: 128 units from the corner where that
// fits, else as far as it does.
TEST(DefaultOrigin, KeepsTheDefaultWindowOnTheScreenAtEveryDpi)
{
    // At 120 DPI the 128 units are 128 * 120 / 96 = 160 pixels. At 480 DPI they are 640, but the
    // window reaches 511 pixels below its centre, so on 1,024 rows the centre can be no lower than
    // 1024 - 511 = 513.
    const struct {
        int nDpi;
        SIZE sizeScreen;
        POINT ptCentre;
    } rows[] = {
        { 96, { 1280, 1024 }, { 128, 128 } },   { 120, { 1280, 1024 }, { 160, 160 } },
        { 144, { 1280, 1024 }, { 192, 192 } },  { 192, { 1280, 1024 }, { 256, 256 } },
        { 288, { 1280, 1024 }, { 384, 384 } },
        // R 110 capped at 102 units there: 510 pixels, the window 1,021 high.
        { 480, { 1280, 1024 }, { 640, 513 } },
        { 144, { 640, 480 }, { 192, 192 } },
        // R capped at 60 units, 180 pixels: the window, 361 high, fills the screen but a row.
        { 288, { 800, 362 }, { 384, 181 } },
    };
    for (const auto& row : rows) {
        const POINT pt = DefaultOriginFor(row.nDpi, row.sizeScreen);
        const std::string strCase = std::to_string(row.nDpi) + " DPI, " + std::to_string(row.sizeScreen.cx) + " x "
                                    + std::to_string(row.sizeScreen.cy);
        EXPECT_EQ(row.ptCentre.x, pt.x) << strCase;
        EXPECT_EQ(row.ptCentre.y, pt.y) << strCase;
    }
}

// Only a dot after the last separator starts an extension: the one in My.Tools stays and .ini is
// added, while c.d.exe loses just .exe. Both kinds of slash separate.
TEST(ModulePath, IniSitsBesideTheProgramWithItsBaseName)
{
    const struct {
        const wchar_t* pszIn;
        const wchar_t* pszOut;
    } rows[] = {
        { L"C:\\Tools\\Tessmar.exe", L"C:\\Tools\\Tessmar.ini" },
        { L"C:\\Tools\\Gauge Two.EXE", L"C:\\Tools\\Gauge Two.ini" },
        { L"C:\\My.Tools\\Tessmar", L"C:\\My.Tools\\Tessmar.ini" },
        { L"D:/a.b/c.d.exe", L"D:/a.b/c.d.ini" },
    };
    for (const auto& row : rows)
        EXPECT_EQ(std::wstring(row.pszOut), IniPathFor(row.pszIn));

    // Long enough for the longest path Windows allows, so this reference result is not cut short.
    wchar_t szBig[32768];
    const DWORD cch = GetModuleFileNameW(NULL, szBig, 32768);
    EXPECT_EQ(std::wstring(szBig, cch), ModuleFilePath());
}
