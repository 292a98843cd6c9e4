// Plain files for tests: INI text in, key lines out.
#pragma once

#include <string>
#include <vector>

std::wstring ExeDir();
void WriteFileText(const std::wstring& strPath, const std::string& strText);
std::string ReadFileText(const std::wstring& strPath);
// The "KEY=VALUE" lines of a file, in file order.
std::vector<std::string> IniLines(const std::wstring& strPath);
// The value of one key of the [Tessmar] section, or "" when absent.
std::string IniValue(const std::wstring& strPath, const char* pszKey);
