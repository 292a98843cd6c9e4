#include "tests/hook/PeFile.h"

#include <cstring>
#include <fstream>
#include <iterator>

template <typename T>
const T* CPeFile::At(size_t offset) const
{
    return offset + sizeof(T) <= m_bytes.size() ? reinterpret_cast<const T*>(&m_bytes[offset]) : nullptr;
}

const BYTE* CPeFile::AtRva(DWORD rva) const
{
    for (const PeSection& s : m_sections)
        if (rva >= s.dwVirtualAddress && rva < s.dwVirtualAddress + s.dwRawSize) {
            const size_t offset = s.dwRawOffset + (rva - s.dwVirtualAddress);
            return offset < m_bytes.size() ? &m_bytes[offset] : nullptr;
        }
    return nullptr;
}

CPeFile::CPeFile(const std::wstring& strPath)
{
    std::ifstream in(strPath.c_str(), std::ios::binary);
    m_bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const IMAGE_DOS_HEADER* pDos = At<IMAGE_DOS_HEADER>(0);
    if (pDos == nullptr || pDos->e_magic != IMAGE_DOS_SIGNATURE)
        return;
    const size_t offNt = (size_t)pDos->e_lfanew;
    const DWORD* pSignature = At<DWORD>(offNt);
    const IMAGE_FILE_HEADER* pFile = At<IMAGE_FILE_HEADER>(offNt + sizeof(DWORD));
    if (pSignature == nullptr || *pSignature != IMAGE_NT_SIGNATURE || pFile == nullptr)
        return;
    const size_t offOptional = offNt + sizeof(DWORD) + sizeof(IMAGE_FILE_HEADER);
    const size_t offSections = offOptional + pFile->SizeOfOptionalHeader;
    for (WORD i = 0; i < pFile->NumberOfSections; i++) {
        const IMAGE_SECTION_HEADER* p = At<IMAGE_SECTION_HEADER>(offSections + i * sizeof(IMAGE_SECTION_HEADER));
        if (p == nullptr)
            return;
        char szName[IMAGE_SIZEOF_SHORT_NAME + 1] = {};
        std::memcpy(szName, p->Name, IMAGE_SIZEOF_SHORT_NAME);
        m_sections.push_back({ szName, p->VirtualAddress, p->Misc.VirtualSize, p->PointerToRawData,
                               p->SizeOfRawData, p->Characteristics });
    }
    const WORD* pMagic = At<WORD>(offOptional);
    if (pMagic == nullptr)
        return;
    const IMAGE_DATA_DIRECTORY* pExports = nullptr;
    if (*pMagic == IMAGE_NT_OPTIONAL_HDR64_MAGIC) {
        if (const IMAGE_OPTIONAL_HEADER64* p = At<IMAGE_OPTIONAL_HEADER64>(offOptional))
            pExports = &p->DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    } else if (const IMAGE_OPTIONAL_HEADER32* p = At<IMAGE_OPTIONAL_HEADER32>(offOptional)) {
        pExports = &p->DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    }
    if (pExports != nullptr && pExports->VirtualAddress != 0)
        ReadExports(pExports->VirtualAddress);
}

void CPeFile::ReadExports(DWORD rvaDirectory)
{
    const IMAGE_EXPORT_DIRECTORY* pDir = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(AtRva(rvaDirectory));
    if (pDir == nullptr)
        return;
    const DWORD* pNames = reinterpret_cast<const DWORD*>(AtRva(pDir->AddressOfNames));
    const WORD* pOrdinals = reinterpret_cast<const WORD*>(AtRva(pDir->AddressOfNameOrdinals));
    const DWORD* pFunctions = reinterpret_cast<const DWORD*>(AtRva(pDir->AddressOfFunctions));
    if (pNames == nullptr || pOrdinals == nullptr || pFunctions == nullptr)
        return;
    for (DWORD i = 0; i < pDir->NumberOfNames; i++) {
        const char* pszName = reinterpret_cast<const char*>(AtRva(pNames[i]));
        if (pszName != nullptr && pOrdinals[i] < pDir->NumberOfFunctions)
            m_exports[pszName] = pFunctions[pOrdinals[i]];
    }
}

std::vector<BYTE> CPeFile::RawData(const PeSection& section) const
{
    if ((size_t)section.dwRawOffset + section.dwRawSize > m_bytes.size())
        return {};
    return std::vector<BYTE>(m_bytes.begin() + section.dwRawOffset,
                             m_bytes.begin() + section.dwRawOffset + section.dwRawSize);
}
