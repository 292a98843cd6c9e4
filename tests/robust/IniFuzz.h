// Settings files as hand edits, old versions and accidents leave them.
#pragma once

#include <cstddef>
#include <random>
#include <string>

enum class IniKind {
    Garbage,         // random bytes, NULs included, with or without the section
    Huge,            // megabytes of lines around the keys
    Negative,        // every key negative, down to beyond the 32-bit range
    Hexadecimal,     // 0x forms, valid and broken
    Empty,           // no bytes, a bare section, empty values
    MissingKeys,     // some keys only, or keys outside the section
    DuplicatedKeys,  // keys and sections given twice with different values
    LongLines,       // values and names hundreds of thousands of characters long
    Encoded,         // UTF-16 and UTF-8 byte order marks, Shift-JIS digits
    Mixed,           // lines of every kind above
};
constexpr int kIniKinds = 10;

const char* IniKindName(IniKind kind);

// The bytes of one generated file; cbHuge is about the size of a huge one.
std::string GenerateIni(IniKind kind, std::mt19937& rng, size_t cbHuge);
