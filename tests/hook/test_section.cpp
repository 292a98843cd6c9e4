#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>

#include "tests/hook/PeFile.h"
#include "tests/support/Files.h"

namespace {

// The one export whose decorated name holds the member's name.
DWORD ExportRva(const CPeFile& pe, const char* pszMember)
{
    DWORD rva = 0;
    int nFound = 0;
    for (const auto& entry : pe.Exports())
        if (entry.first.find(pszMember) != std::string::npos) {
            rva = entry.second;
            nFound++;
        }
    EXPECT_EQ(1, nFound) << pszMember;
    return rva;
}

} // namespace

TEST(SharedSection, HoldsTheTwoHookStaticsSharedAndZero)
{
    const CPeFile pe(ExeDir() + L"\\Tesshook.dll");
    ASSERT_FALSE(pe.Sections().empty());
    const auto it = std::find_if(pe.Sections().begin(), pe.Sections().end(),
                                 [](const PeSection& s) { return s.strName == ".TessHok"; });
    ASSERT_NE(pe.Sections().end(), it);
    const PeSection& s = *it;

    EXPECT_EQ((DWORD)(IMAGE_SCN_CNT_INITIALIZED_DATA | IMAGE_SCN_MEM_SHARED | IMAGE_SCN_MEM_READ | IMAGE_SCN_MEM_WRITE),
              s.dwCharacteristics);
    EXPECT_EQ(2 * sizeof(void*), s.dwVirtualSize) << "the hook handle and the owner window, nothing else";

    const std::vector<BYTE> raw = pe.RawData(s);
    ASSERT_GE(raw.size(), s.dwVirtualSize);
    EXPECT_TRUE(std::all_of(raw.begin(), raw.end(), [](BYTE b) { return b == 0; })) << "both start as NULL";

    EXPECT_EQ(s.dwVirtualAddress, ExportRva(pe, "m_hHook"));
    EXPECT_EQ(s.dwVirtualAddress + sizeof(void*), ExportRva(pe, "g_hWnd"));
}
