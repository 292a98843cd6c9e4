// The section table and export names of a PE file, read from disk.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

struct PeSection {
    std::string strName;
    DWORD dwVirtualAddress;
    DWORD dwVirtualSize;
    DWORD dwRawOffset;
    DWORD dwRawSize;
    DWORD dwCharacteristics;
};

class CPeFile {
public:
    // Empty tables when the file is missing or not a PE image.
    explicit CPeFile(const std::wstring& strPath);

    const std::vector<PeSection>& Sections() const { return m_sections; }
    // Relative virtual address of every named export.
    const std::map<std::string, DWORD>& Exports() const { return m_exports; }
    // The section's bytes as stored in the file.
    std::vector<BYTE> RawData(const PeSection& section) const;

private:
    template <typename T>
    const T* At(size_t offset) const;
    const BYTE* AtRva(DWORD rva) const;
    void ReadExports(DWORD rvaDirectory);

    std::vector<BYTE> m_bytes;
    std::vector<PeSection> m_sections;
    std::map<std::string, DWORD> m_exports;
};
