// Replacing the registry functions in the test program's import table with recorders.
#include "RegistryCallLog.h"

#include <mutex>

namespace {

using RegOpenKeyExWFunction = LONG(WINAPI*)(HKEY, LPCWSTR, DWORD, REGSAM, PHKEY);
using RegQueryValueExWFunction = LONG(WINAPI*)(HKEY, LPCWSTR, LPDWORD, LPDWORD, LPBYTE, LPDWORD);
using RegCloseKeyFunction = LONG(WINAPI*)(HKEY);

std::mutex callsLock;
DWORD recordedThread = 0;
std::vector<RegistryOpen> opens;
std::vector<RegistryQuery> queries;
std::vector<HKEY> closes;
// The recorders call the functions through the addresses the loader resolved, kept here in the
// order of REPLACEMENTS.
void* originals[3] = {};

bool IsRecorded()
{
    return GetCurrentThreadId() == recordedThread;
}

LONG WINAPI RecordOpen(HKEY root, LPCWSTR keyPath, DWORD options, REGSAM access, PHKEY key)
{
    LONG result = reinterpret_cast<RegOpenKeyExWFunction>(originals[0])(root, keyPath, options, access, key);
    if (IsRecorded()) {
        std::lock_guard<std::mutex> guard(callsLock);
        opens.push_back({ root, keyPath != nullptr ? keyPath : L"", options, access, result,
            result == ERROR_SUCCESS ? *key : nullptr });
    }
    return result;
}

LONG WINAPI RecordQuery(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD size)
{
    if (IsRecorded()) {
        std::lock_guard<std::mutex> guard(callsLock);
        queries.push_back({ key, valueName != nullptr ? valueName : L"", type != nullptr });
    }
    return reinterpret_cast<RegQueryValueExWFunction>(originals[1])(key, valueName, reserved, type, data, size);
}

LONG WINAPI RecordClose(HKEY key)
{
    if (IsRecorded()) {
        std::lock_guard<std::mutex> guard(callsLock);
        closes.push_back(key);
    }
    return reinterpret_cast<RegCloseKeyFunction>(originals[2])(key);
}

struct Replacement {
    const char* name;
    void* recorder;
};

const Replacement REPLACEMENTS[] = {
    { "RegOpenKeyExW", reinterpret_cast<void*>(&RecordOpen) },
    { "RegQueryValueExW", reinterpret_cast<void*>(&RecordQuery) },
    { "RegCloseKey", reinterpret_cast<void*>(&RecordClose) },
};

void WriteThunk(ULONG_PTR* slot, ULONG_PTR value)
{
    DWORD oldProtection;
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &oldProtection);
    *slot = value;
    VirtualProtect(slot, sizeof *slot, oldProtection, &oldProtection);
}

// Swaps each of the three functions' import slots between the real address and the recorder;
// returns how many it found.
int SwapImports(bool install)
{
    auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
    auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
    auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    int found = 0;
    for (auto* import = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
         directory.VirtualAddress != 0 && import->Name != 0; ++import) {
        if (lstrcmpiA(reinterpret_cast<const char*>(base + import->Name), "advapi32.dll") != 0)
            continue;
        auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + import->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + import->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++slots) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
                continue;
            auto* byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            for (int i = 0; i < 3; ++i) {
                if (lstrcmpA(reinterpret_cast<const char*>(byName->Name), REPLACEMENTS[i].name) != 0)
                    continue;
                if (install) {
                    originals[i] = reinterpret_cast<void*>(slots->u1.Function);
                    WriteThunk(&slots->u1.Function, reinterpret_cast<ULONG_PTR>(REPLACEMENTS[i].recorder));
                } else {
                    WriteThunk(&slots->u1.Function, reinterpret_cast<ULONG_PTR>(originals[i]));
                }
                ++found;
            }
        }
    }
    return found;
}

} // namespace

RegistryCallLog::RegistryCallLog(DWORD threadId)
{
    {
        std::lock_guard<std::mutex> guard(callsLock);
        opens.clear();
        queries.clear();
        closes.clear();
        recordedThread = threadId;
    }
    m_hooked = SwapImports(true) == 3;
}

RegistryCallLog::~RegistryCallLog()
{
    SwapImports(false);
    std::lock_guard<std::mutex> guard(callsLock);
    recordedThread = 0;
}

std::vector<RegistryOpen> RegistryCallLog::Opens() const
{
    std::lock_guard<std::mutex> guard(callsLock);
    return opens;
}

std::vector<RegistryQuery> RegistryCallLog::Queries() const
{
    std::lock_guard<std::mutex> guard(callsLock);
    return queries;
}

std::vector<HKEY> RegistryCallLog::Closes() const
{
    std::lock_guard<std::mutex> guard(callsLock);
    return closes;
}
