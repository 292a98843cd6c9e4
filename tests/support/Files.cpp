#include "tests/support/Files.h"

#include <windows.h>

#include <fstream>
#include <sstream>

#include "gauge/ModulePath.h"

std::wstring ExeDir()
{
    const std::wstring str = ModuleFilePath();
    return str.substr(0, str.find_last_of(L"\\/"));
}

void WriteFileText(const std::wstring& strPath, const std::string& strText)
{
    std::ofstream out(strPath.c_str(), std::ios::binary | std::ios::trunc);
    out << strText;
}

std::string ReadFileText(const std::wstring& strPath)
{
    std::ifstream in(strPath.c_str(), std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<std::string> IniLines(const std::wstring& strPath)
{
    std::vector<std::string> lines;
    std::istringstream in(ReadFileText(strPath));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.find('=') != std::string::npos)
            lines.push_back(line);
    }
    return lines;
}

std::string IniValue(const std::wstring& strPath, const char* pszKey)
{
    const std::string strPrefix = std::string(pszKey) + "=";
    for (const std::string& line : IniLines(strPath))
        if (line.compare(0, strPrefix.size(), strPrefix) == 0)
            return line.substr(strPrefix.size());
    return std::string();
}
