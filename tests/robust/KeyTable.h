// The settings file's numeric keys (the 42 of the first version, then ARM_F, SNAP_F, LOUPE_F and
// LOUPE_ZOOM; the chords between them are text, read and tested on their own) with the values
// the program may write for each, and the ranges of the gauge's fields once a file is loaded.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

// One key in file order: written with "%u" (colours) or "%d", and the values it may hold.
struct KeyRule {
    const char* pszKey;
    bool bUnsigned;
    bool (*pfnValid)(long long);
};
extern const KeyRule kKeyRules[46];

// What the profile functions read from a written file, key by key, and what is wrong with it:
// a key missing, a value not in the canonical decimal form it is written in, or out of range.
// bSetUp: the file comes from a real run, whose window set-up raised the radius to the
// shape's minimum.
struct WrittenIni {
    std::map<std::string, std::string> values;
    std::vector<std::string> problems;
    long long Number(const char* pszKey) const;
};
WrittenIni ReadWrittenIni(const std::wstring& strPath, bool bSetUp);

// Every field of g_view that loading validates, outside its range; empty when all are inside.
std::vector<std::string> LoadedStateProblems();
