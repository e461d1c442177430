// Finding and patching one entry of the test program's import table.
#include "ImportHook.h"

#include <cstring>

namespace {

// For a loaded module the handle is its base address, and the image headers' offsets are relative
// to that base.
template <typename T> T* AtOffset(HMODULE hModule, DWORD offset)
{
    return reinterpret_cast<T*>(reinterpret_cast<BYTE*>(hModule) + offset);
}

// The address slot that calls of the named function jump through, or null.
void** FindImportEntry(HMODULE hModule, const char* library, const char* function)
{
    auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(hModule);
    auto* nt = AtOffset<IMAGE_NT_HEADERS>(hModule, dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    // A module without imports has no import directory, so nothing is found.
    if (directory.VirtualAddress == 0)
        return nullptr;
    // The descriptor list ends with an entry whose Name is zero.
    for (auto* import = AtOffset<IMAGE_IMPORT_DESCRIPTOR>(hModule, directory.VirtualAddress); import->Name != 0;
         ++import) {
        // Library names compare without regard to case, as Windows treats module names; function
        // names must match exactly.
        if (_stricmp(AtOffset<char>(hModule, import->Name), library) != 0)
            continue;
        // The name table and the address table run in step: the n-th name belongs to the n-th
        // slot, which holds the address that calls go through.
        auto* names = AtOffset<IMAGE_THUNK_DATA>(hModule, import->OriginalFirstThunk);
        auto* addresses = AtOffset<IMAGE_THUNK_DATA>(hModule, import->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++addresses) {
            // Entries imported by ordinal carry no name and are skipped, so a function imported
            // that way is never found.
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
                continue;
            auto* byName = AtOffset<IMAGE_IMPORT_BY_NAME>(hModule, static_cast<DWORD>(names->u1.AddressOfData));
            if (std::strcmp(reinterpret_cast<char*>(byName->Name), function) == 0)
                return reinterpret_cast<void**>(&addresses->u1.Function);
        }
    }
    return nullptr;
}

void WriteEntry(void** entry, void* value)
{
    DWORD oldProtection = 0;
    // The slot may lie in a read-only page, so it is made writable for the one write and its old
    // protection is put back afterwards.
    VirtualProtect(entry, sizeof(void*), PAGE_READWRITE, &oldProtection);
    *entry = value;
    VirtualProtect(entry, sizeof(void*), oldProtection, &oldProtection);
}

} // namespace

ScopedImportHook::ScopedImportHook(const char* library, const char* function, void* replacement)
    : m_entry(FindImportEntry(GetModuleHandleW(nullptr), library, function))
{
    if (m_entry == nullptr)
        return;
    // The slot's current value is kept for Original() and for the destructor to restore; when no
    // entry is found, both stay null.
    m_original = *m_entry;
    WriteEntry(m_entry, replacement);
}

ScopedImportHook::~ScopedImportHook()
{
    if (m_entry != nullptr)
        WriteEntry(m_entry, m_original);
}
