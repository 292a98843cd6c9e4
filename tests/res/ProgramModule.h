// The built Tessmar.exe beside the test, mapped as a data file for the suite's tests: its
// resources read back with the same platform loaders the program uses.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

std::wstring ProgramPath();

class ProgramModuleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    static HMODULE s_hProgram;
};
