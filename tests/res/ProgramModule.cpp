#include "tests/res/ProgramModule.h"

HMODULE ProgramModuleTest::s_hProgram = NULL;

std::wstring ProgramPath()
{
    WCHAR szPath[MAX_PATH];
    const DWORD nLength = GetModuleFileNameW(NULL, szPath, MAX_PATH);
    std::wstring strPath(szPath, nLength);
    return strPath.substr(0, strPath.find_last_of(L"\\/") + 1) + L"Tessmar.exe";
}

void ProgramModuleTest::SetUpTestSuite()
{
    s_hProgram = LoadLibraryExW(ProgramPath().c_str(), NULL, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
}

void ProgramModuleTest::TearDownTestSuite()
{
    if (s_hProgram)
        FreeLibrary(s_hProgram);
    s_hProgram = NULL;
}

void ProgramModuleTest::SetUp()
{
    ASSERT_NE(s_hProgram, nullptr) << "Tessmar.exe next to the test";
}
