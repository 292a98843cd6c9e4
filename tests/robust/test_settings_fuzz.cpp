#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "gauge/Settings.h"
#include "gauge/View.h"
#include "tests/robust/IniFuzz.h"
#include "tests/robust/KeyTable.h"
#include "tests/robust/Sizes.h"
#include "tests/support/Files.h"
#include "tests/support/GaugeFixture.h"

// Loading and saving the settings file beside the test, thousands of times, in this process.
namespace {

const std::string kUnwritable = "[Tessmar]\r\nSHAPE_KIND=360\r\nTESSMAR_RADIUS=-5\r\nLAYERED=7\r\n; a note\r\n";

class SettingsFuzz : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_strIni = OwnIniPath();
        Clear();
        m_nSavedSmoothing = g_view.m_nNoSmoothing;
    }
    void TearDown() override
    {
        g_view.m_nNoSmoothing = m_nSavedSmoothing;
        Clear();
    }
    void Clear() const
    {
        SetFileAttributesW(m_strIni.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(m_strIni.c_str());
        RemoveDirectoryW(m_strIni.c_str());
    }

    // Wine keeps each parsed profile and parses a file again only when its write time changed.
    // A test that rewrites the file thousands of times within one clock tick gives every
    // version a time of its own, far from any time the profile functions write at.
    void WriteVersion(const std::string& strBytes)
    {
        WriteFileText(m_strIni, strBytes);
        HANDLE h = CreateFileW(m_strIni.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
        ASSERT_NE(INVALID_HANDLE_VALUE, h);
        ULARGE_INTEGER t;
        t.QuadPart = 126000000000000000ULL + 10000000ULL * ++m_nVersion;
        const FILETIME ft = { t.LowPart, t.HighPart };
        EXPECT_TRUE(SetFileTime(h, NULL, NULL, &ft));
        CloseHandle(h);
    }

    // Reads the file, changes the state and saves: the file must keep every byte.
    void ExpectReadAndKept()
    {
        LoadSaveSettings(true);
        EXPECT_TRUE(LoadedStateProblems().empty());
        EXPECT_EQ(360, g_view.m_nShapeKind);
        EXPECT_EQ(26, g_view.m_nLayeredAlpha);
        g_view.m_nShapeKind = 90;
        LoadSaveSettings(false);
        EXPECT_EQ(kUnwritable, ReadFileText(m_strIni));
    }

    std::wstring m_strIni;
    int m_nSavedSmoothing = 1;
    unsigned m_nVersion = 0;
};

// The loaded fields in the order they are written; the base angle as it is written.
std::vector<long long> LoadedFields()
{
    const CTessmarView& v = g_view;
    std::vector<long long> fields(std::begin(g_view.m_crCustColors), std::end(g_view.m_crCustColors));
    double dAngle = v.m_dBaseAngle;
    if (std::floor(dAngle * 1000000.0 + 0.5) >= 360000000.0)
        dAngle = 0.0;
    fields.insert(fields.end(), {
        v.m_bTopmost, v.m_crBackground, v.m_crValue, v.m_crScale, v.m_crTurnFill, v.m_crTurnFrame,
        v.m_crSizeFill, v.m_crSizeFrame, v.m_nMeasureKind, v.m_nDecimalDegree, v.m_nDecimalRadian,
        v.m_nDecimalPercent, v.m_nDecimalGrad, v.m_ptOrigin.x, v.m_ptOrigin.y,
        (long long)std::floor(dAngle * 1000000.0 + 0.5), v.m_nRadius, v.m_bReverse, v.m_nMargin,
        v.m_bTurnAutomatic, v.m_nTurnKind, v.m_nShapeKind, v.m_nAway, v.m_nLayeredMode, v.m_nLayeredAlpha,
        v.m_nNoSmoothing });
    return fields;
}

// Loads the file and saves it: the load must land in range, the saved file must hold every key
// validly, and loading the saved file must give the same state again.
std::string RoundTripProblem(const std::wstring& strIni)
{
    LoadSaveSettings(true);
    const std::vector<std::string> state = LoadedStateProblems();
    if (!state.empty())
        return "loaded " + state[0] + " out of range";
    const std::vector<long long> loaded = LoadedFields();
    LoadSaveSettings(false);
    const WrittenIni saved = ReadWrittenIni(strIni, false);
    if (!saved.problems.empty())
        return "saved " + saved.problems[0];
    LoadSaveSettings(true);
    if (LoadedFields() != loaded)
        return "the saved file loads into another state";
    return std::string();
}

void KeepForInspection(int nFile, const std::string& strBytes)
{
    WriteFileText(ExeDir() + L"\\robust-fuzz-failed-" + std::to_wstring(nFile) + L".ini", strBytes);
}

} // namespace

TEST_F(SettingsFuzz, GeneratedFilesLoadIntoRangeAndSaveEveryKeyValid)
{
    const int nFiles = SizeFor(500, 5000);
    const size_t cbHuge = (size_t)SizeFor(64 << 10, 1 << 20);
    std::mt19937 rng(0x7E55);
    int nTried[kIniKinds] = {}, nFailed[kIniKinds] = {};
    DWORD dwTime[kIniKinds] = {};
    long long cbTotal = 0;
    for (int i = 0; i < nFiles; i++) {
        const IniKind kind = (IniKind)(i % kIniKinds);
        const std::string strBytes = GenerateIni(kind, rng, cbHuge);
        cbTotal += (long long)strBytes.size();
        const DWORD dwStart = GetTickCount();
        WriteVersion(strBytes);
        const std::string strProblem = RoundTripProblem(m_strIni);
        dwTime[(int)kind] += GetTickCount() - dwStart;
        nTried[(int)kind]++;
        if (strProblem.empty())
            continue;
        if (nFailed[(int)kind]++ == 0) {
            KeepForInspection(i, strBytes);
            ADD_FAILURE() << "file " << i << " (" << IniKindName(kind) << "): " << strProblem;
        }
    }
    std::printf("settings fuzz in process, %s: %d files, %.1f MB in all\n", SizeName(), nFiles, (double)cbTotal / 1048576.0);
    for (int k = 0; k < kIniKinds; k++)
        std::printf("  %-16s %5d tried, %d failed, %.1f ms each\n", IniKindName((IniKind)k), nTried[k], nFailed[k],
                    nTried[k] != 0 ? (double)dwTime[k] / nTried[k] : 0.0);
}

TEST_F(SettingsFuzz, ADirectoryWhereTheFileShouldBeGivesDefaultsAndStaysAsItIs)
{
    ASSERT_TRUE(CreateDirectoryW(m_strIni.c_str(), NULL));
    LoadSaveSettings(true);
    EXPECT_TRUE(LoadedStateProblems().empty());
    EXPECT_EQ(180, g_view.m_nShapeKind);
    EXPECT_EQ(110, g_view.m_nRadius);
    EXPECT_EQ(128, g_view.m_ptOrigin.x);
    LoadSaveSettings(false);
    const DWORD dwAttributes = GetFileAttributesW(m_strIni.c_str());
    EXPECT_TRUE(dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_DIRECTORY));
    EXPECT_TRUE(RemoveDirectoryW(m_strIni.c_str())) << "the directory is still empty";
}

TEST_F(SettingsFuzz, AReadOnlyFileIsReadAndKeptByteForByte)
{
    WriteVersion(kUnwritable);
    ASSERT_TRUE(SetFileAttributesW(m_strIni.c_str(), FILE_ATTRIBUTE_READONLY));
    HANDLE h = CreateFileW(m_strIni.c_str(), GENERIC_WRITE, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (h != INVALID_HANDLE_VALUE) {
        CloseHandle(h);
        GTEST_SKIP() << "this process may write a read-only file (root under Wine ignores the attribute); "
                        "the file held open below cannot be written either way";
    }
    ExpectReadAndKept();
}

TEST_F(SettingsFuzz, AFileHeldOpenForReadingOnlyIsReadAndKeptByteForByte)
{
    WriteVersion(kUnwritable);
    // As an editor or a backup tool may hold it: others may read, nobody may write.
    HANDLE h = CreateFileW(m_strIni.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    ASSERT_NE(INVALID_HANDLE_VALUE, h);
    ExpectReadAndKept();
    CloseHandle(h);
}
