#include <gtest/gtest.h>

#include <windows.h>

#include "tests/e2e/Driver.h"
#include "tests/support/Files.h"

TEST(Package, StartsFromItsUnzippedFolderAndWritesItsIniThere)
{
    const std::wstring strDir = ExeDir() + L"\\..\\dist\\unzipped\\" TESSMAR_PACKAGE_TOP;
    ASSERT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW((strDir + L"\\Tessmar.exe").c_str()));
    CGaugeProcess gauge(CGaugeProcess::ExistingFolder{ strDir });
    DeleteFileW(gauge.IniPath().c_str());
    ASSERT_TRUE(gauge.Start());
    HWND hwnd = gauge.WaitWindow();
    ASSERT_NE(nullptr, hwnd);
    EXPECT_TRUE(IsWindowVisible(hwnd));
    PostMessageW(hwnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(0u, gauge.WaitExit());
    EXPECT_EQ(51u, IniLines(gauge.IniPath()).size());
}
