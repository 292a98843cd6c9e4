// A module's exports found by part of their decorated names, for the private members that
// the hook library exports.
#pragma once

#include <windows.h>

// The address of the first export whose name contains pszPart; NULL when there is none.
const void* ExportContaining(HMODULE hmod, const char* pszPart);
