// Counting this process's key handles in the system's extended handle table.
#include "OpenKeyHandles.h"

#include <windows.h>

#include <vector>

namespace {

// The extended handle table's class and layout, which mingw-w64's headers do not declare.
constexpr ULONG SYSTEM_EXTENDED_HANDLE_INFORMATION = 64;
constexpr LONG STATUS_INFO_LENGTH_MISMATCH = static_cast<LONG>(0xC0000004);

struct HandleEntry {
    PVOID object;
    ULONG_PTR processId;
    ULONG_PTR handleValue;
    ULONG grantedAccess;
    USHORT creatorBackTraceIndex;
    USHORT objectTypeIndex;
    ULONG handleAttributes;
    ULONG reserved;
};

struct HandleTable {
    ULONG_PTR count;
    ULONG_PTR reserved;
    HandleEntry entries[1];
};

using QuerySystemInformation = LONG(WINAPI*)(ULONG, PVOID, ULONG, PULONG);

std::optional<std::vector<HandleEntry>> HandlesOfThisProcess()
{
    auto query = reinterpret_cast<QuerySystemInformation>(
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQuerySystemInformation"));
    if (query == nullptr)
        return std::nullopt;
    std::vector<char> buffer(1 << 16);
    LONG status;
    while (
        (status = query(SYSTEM_EXTENDED_HANDLE_INFORMATION, buffer.data(), static_cast<ULONG>(buffer.size()), nullptr))
        == STATUS_INFO_LENGTH_MISMATCH)
        buffer.resize(buffer.size() * 2);
    if (status != 0)
        return std::nullopt;
    const auto* table = reinterpret_cast<const HandleTable*>(buffer.data());
    std::vector<HandleEntry> handles;
    for (ULONG_PTR i = 0; i < table->count; ++i)
        if (table->entries[i].processId == GetCurrentProcessId())
            handles.push_back(table->entries[i]);
    return handles;
}

// The table names object types by index only: a key opened here shows which index is a key's.
std::optional<USHORT> KeyTypeIndex()
{
    HKEY hKey = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software", 0, KEY_QUERY_VALUE, &hKey) != ERROR_SUCCESS)
        return std::nullopt;
    std::optional<USHORT> typeIndex;
    if (auto handles = HandlesOfThisProcess())
        for (const HandleEntry& entry : *handles)
            if (entry.handleValue == reinterpret_cast<ULONG_PTR>(hKey))
                typeIndex = entry.objectTypeIndex;
    RegCloseKey(hKey);
    return typeIndex;
}

} // namespace

std::optional<size_t> OpenKeyHandleCount()
{
    static const std::optional<USHORT> keyTypeIndex = KeyTypeIndex();
    auto handles = HandlesOfThisProcess();
    if (!keyTypeIndex || !handles)
        return std::nullopt;
    size_t count = 0;
    for (const HandleEntry& entry : *handles)
        count += entry.objectTypeIndex == *keyTypeIndex ? 1 : 0;
    return count;
}
