#pragma once

#include <string>

// The running program's full path, however long it is.
std::wstring ModuleFilePath();

// The path with its extension replaced by "ini" (or added when it has none).
std::wstring IniPathFor(const std::wstring& strProgram);
