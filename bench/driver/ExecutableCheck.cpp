// Reads an executable's size, import table and resources without running it; the import table is
// read from the file, so that a 32-bit executable can be checked from the 64-bit driver.
#include "ExecutableCheck.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>

#include "resource.h"

namespace {

// The libraries of Windows itself that a program built with mingw-w64 may import.
const char* const WINDOWS_LIBRARIES[] = {
    "kernel32.dll",
    "user32.dll",
    "gdi32.dll",
    "advapi32.dll",
    "shell32.dll",
    "comctl32.dll",
    "msvcrt.dll",
    "ole32.dll",
    "oleaut32.dll",
    "shlwapi.dll",
    "comdlg32.dll",
    "psapi.dll",
};
// The version block's identifier, VS_VERSION_INFO, as a number.
constexpr WORD VERSION_RESOURCE_ID = 1;

// A file that cannot be opened yields no bytes, so the image finds no headers and reports no
// imports.
std::vector<char> ReadWholeFile(const std::wstring& path)
{
    std::ifstream file(path.c_str(), std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The file's view of a PE image: relative virtual addresses turned into file offsets.
class CImageFile {
public:
    // ReadHeaders runs here, so the section table is filled before any call to OffsetOf.
    explicit CImageFile(std::vector<char> bytes)
        : m_bytes(std::move(bytes))
    {
        m_importRva = ReadHeaders();
    }

    // The import directory's address, or 0 when there is none or the file is no executable.
    DWORD ImportDirectory() const { return m_importRva; }

    template <typename T> const T* At(size_t offset) const
    {
        // Returns null whenever a whole T would not fit before the end of the bytes.
        return offset + sizeof(T) <= m_bytes.size() ? reinterpret_cast<const T*>(m_bytes.data() + offset) : nullptr;
    }

    // The file offset of the address, or 0 when no section holds it.
    size_t OffsetOf(DWORD rva) const
    {
        // A section at address 0x1000 with 0x400 raw bytes at file offset 0x600 maps address
        // 0x1234 to offset 0x834.
        for (const IMAGE_SECTION_HEADER& section : m_sections)
            if (rva >= section.VirtualAddress && rva < section.VirtualAddress + section.SizeOfRawData)
                return rva - section.VirtualAddress + section.PointerToRawData;
        return 0;
    }

    std::string StringAt(DWORD rva) const
    {
        size_t offset = OffsetOf(rva);
        // strnlen stops at the end of the bytes, so a name without its NUL ends at the file's end.
        if (offset == 0 || offset >= m_bytes.size())
            return std::string();
        return std::string(m_bytes.data() + offset, strnlen(m_bytes.data() + offset, m_bytes.size() - offset));
    }

private:
    // Reads the section table; returns the import directory's address, or 0 when there is none.
    DWORD ReadHeaders()
    {
        const IMAGE_DOS_HEADER* pDos = At<IMAGE_DOS_HEADER>(0);
        if (pDos == nullptr || pDos->e_magic != IMAGE_DOS_SIGNATURE)
            return 0;
        // e_lfanew gives the offset of the NT signature, which the file header follows.
        size_t ntOffset = static_cast<size_t>(pDos->e_lfanew);
        const DWORD* pSignature = At<DWORD>(ntOffset);
        const IMAGE_FILE_HEADER* pFile = At<IMAGE_FILE_HEADER>(ntOffset + sizeof(DWORD));
        if (pSignature == nullptr || *pSignature != IMAGE_NT_SIGNATURE || pFile == nullptr)
            return 0;
        size_t optionalOffset = ntOffset + sizeof(DWORD) + sizeof(IMAGE_FILE_HEADER);
        // The section table follows the optional header, whose size the file header gives, so the
        // same step serves both PE32 and PE32+.
        size_t sectionsOffset = optionalOffset + pFile->SizeOfOptionalHeader;
        // A section header that would run past the end of the file is skipped.
        for (WORD i = 0; i < pFile->NumberOfSections; ++i)
            if (const auto* pSection = At<IMAGE_SECTION_HEADER>(sectionsOffset + i * sizeof(IMAGE_SECTION_HEADER)))
                m_sections.push_back(*pSection);
        // The magic chooses the 32-bit or 64-bit optional header, whose data directories sit at
        // different offsets.
        const WORD* pMagic = At<WORD>(optionalOffset);
        if (pMagic != nullptr && *pMagic == IMAGE_NT_OPTIONAL_HDR32_MAGIC)
            if (const auto* pOptional = At<IMAGE_OPTIONAL_HEADER32>(optionalOffset))
                return pOptional->DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
        if (pMagic != nullptr && *pMagic == IMAGE_NT_OPTIONAL_HDR64_MAGIC)
            if (const auto* pOptional = At<IMAGE_OPTIONAL_HEADER64>(optionalOffset))
                return pOptional->DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
        return 0;
    }

    std::vector<char> m_bytes;
    std::vector<IMAGE_SECTION_HEADER> m_sections;
    DWORD m_importRva;
};

std::string Lowercase(std::string text)
{
    // The cast to unsigned char keeps tolower defined for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

long long FileSize(const std::wstring& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
        return -1;
    // Joins the high and low halves of the size into one 64-bit count.
    return (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

std::vector<std::string> ImportedLibraries(const std::wstring& path)
{
    CImageFile image(ReadWholeFile(path));
    std::vector<std::string> libraries;
    DWORD importRva = image.ImportDirectory();
    if (importRva == 0)
        return libraries;
    size_t offset = image.OffsetOf(importRva);
    // The descriptor array ends with one whose Name is 0; an offset of 0, an address in no
    // section, skips the loop.
    for (; offset != 0; offset += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
        const auto* pImport = image.At<IMAGE_IMPORT_DESCRIPTOR>(offset);
        if (pImport == nullptr || pImport->Name == 0)
            break;
        libraries.push_back(image.StringAt(pImport->Name));
    }
    return libraries;
}

bool AreAllWindowsLibraries(const std::vector<std::string>& libraries)
{
    // The names are compared in lower case; an empty list counts as all Windows libraries.
    return std::all_of(libraries.begin(), libraries.end(), [](const std::string& library) {
        return std::find(std::begin(WINDOWS_LIBRARIES), std::end(WINDOWS_LIBRARIES), Lowercase(library))
            != std::end(WINDOWS_LIBRARIES);
    });
}

bool HasProgramResources(const std::wstring& path)
{
    // Loaded only as data and resources, so none of its code runs and an executable of the other
    // bitness can be opened.
    HMODULE hModule
        = ::LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (hModule == nullptr)
        return false;
    // All five resources must be found: both dialogs, the icon group, the version block and the
    // manifest.
    bool bFound = ::FindResourceW(hModule, MAKEINTRESOURCEW(IDD_UNINSTALLPELLIMOR_DIALOG), RT_DIALOG) != nullptr
        && ::FindResourceW(hModule, MAKEINTRESOURCEW(IDD_ABOUTBOX), RT_DIALOG) != nullptr
        && ::FindResourceW(hModule, MAKEINTRESOURCEW(IDR_MAINFRAME), RT_GROUP_ICON) != nullptr
        && ::FindResourceW(hModule, MAKEINTRESOURCEW(VERSION_RESOURCE_ID), RT_VERSION) != nullptr
        && ::FindResourceW(hModule, CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST) != nullptr;
    ::FreeLibrary(hModule);
    return bFound;
}
