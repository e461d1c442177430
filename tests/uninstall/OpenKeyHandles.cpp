// Counting this process's key handles in the system's extended handle table.
#include "OpenKeyHandles.h"

#include <windows.h>

#include <vector>

namespace {

// The extended handle table's class and layout, which mingw-w64's headers do not declare.
constexpr ULONG SYSTEM_EXTENDED_HANDLE_INFORMATION = 64;
// The status the query answers while the buffer is too small; the loop below keeps growing the
// buffer for as long as it sees it.
constexpr LONG STATUS_INFO_LENGTH_MISMATCH = static_cast<LONG>(0xC0000004);

// One handle of any process in the system; this file reads the owner's id, the handle's value in
// that process and the index of its object type.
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

// A count followed by that many entries; entries[1] only marks where they begin, and the loop
// below reads count of them from there.
struct HandleTable {
    ULONG_PTR count;
    ULONG_PTR reserved;
    HandleEntry entries[1];
};

using QuerySystemInformation = LONG(WINAPI*)(ULONG, PVOID, ULONG, PULONG);
using QueryKey = LONG(WINAPI*)(HANDLE, ULONG, PVOID, ULONG, PULONG);
constexpr ULONG KEY_NAME_INFORMATION_CLASS = 3;

std::optional<std::vector<HandleEntry>> HandlesOfThisProcess()
{
    auto query = reinterpret_cast<QuerySystemInformation>(
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQuerySystemInformation"));
    if (query == nullptr)
        return std::nullopt;
    // Starts at 64 KiB and doubles on each mismatch (64, 128, 256 KiB and so on) until the whole
    // table fits; any other failing status gives nothing.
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
    // The table holds the handles of every process, so only those whose owner is this process are
    // kept.
    for (ULONG_PTR i = 0; i < table->count; ++i)
        if (table->entries[i].processId == GetCurrentProcessId())
            handles.push_back(table->entries[i]);
    return handles;
}

// The table names object types by index only: a key opened here shows which index is a key's.
std::optional<USHORT> KeyTypeIndex()
{
    HKEY hKey = nullptr;
    // Opened only to put a key handle of known type in the table; it is closed before returning,
    // so it is never among the handles counted later.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software", 0, KEY_QUERY_VALUE, &hKey) != ERROR_SUCCESS)
        return std::nullopt;
    std::optional<USHORT> typeIndex;
    // When the table cannot be read, or this handle is not in it, the index stays empty.
    if (auto handles = HandlesOfThisProcess())
        for (const HandleEntry& entry : *handles)
            if (entry.handleValue == reinterpret_cast<ULONG_PTR>(hKey))
                typeIndex = entry.objectTypeIndex;
    RegCloseKey(hKey);
    return typeIndex;
}

// The full path of the key that the handle names, or "" when it cannot be had.
std::wstring KeyNameOf(ULONG_PTR handleValue)
{
    // Looked up once, on the first call.
    static const auto queryKey
        = reinterpret_cast<QueryKey>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryKey"));
    if (queryKey == nullptr)
        return L"";
    // Room for the byte length that leads the answer and a name of up to 32768 characters.
    std::vector<char> buffer(sizeof(ULONG) + 32768 * sizeof(wchar_t));
    ULONG size = 0;
    if (queryKey(reinterpret_cast<HANDLE>(handleValue), KEY_NAME_INFORMATION_CLASS, buffer.data(),
            static_cast<ULONG>(buffer.size()), &size)
        != 0)
        return L"";
    // The name has no terminator, and its length in bytes comes first, so halving it gives the
    // characters: 40 bytes give 20.
    ULONG nameBytes = *reinterpret_cast<const ULONG*>(buffer.data());
    return std::wstring(reinterpret_cast<const wchar_t*>(buffer.data() + sizeof(ULONG)), nameBytes / sizeof(wchar_t));
}

// The open key handles of this process, or nothing when the table cannot be read.
std::optional<std::vector<HandleEntry>> OpenKeyHandles()
{
    // Found on the first call only; if that fails, every later call returns nothing as well.
    static const std::optional<USHORT> keyTypeIndex = KeyTypeIndex();
    auto handles = HandlesOfThisProcess();
    if (!keyTypeIndex || !handles)
        return std::nullopt;
    std::vector<HandleEntry> keys;
    for (const HandleEntry& entry : *handles)
        if (entry.objectTypeIndex == *keyTypeIndex)
            keys.push_back(entry);
    return keys;
}

} // namespace

std::optional<size_t> OpenKeyHandleCount()
{
    auto keys = OpenKeyHandles();
    if (!keys)
        return std::nullopt;
    return keys->size();
}

std::optional<size_t> OpenKeyHandleCount(const std::wstring& keyName)
{
    auto keys = OpenKeyHandles();
    if (!keys)
        return std::nullopt;
    size_t count = 0;
    for (const HandleEntry& entry : *keys) {
        std::wstring name = KeyNameOf(entry.handleValue);
        // Compares only the last characters, without regard to case: "Software\Foo" counts
        // "\REGISTRY\MACHINE\Software\Foo" and also a name ending in "xSoftware\Foo"; a name that
        // cannot be read comes back as "" and counts only when keyName is empty too.
        bool matches = name.size() >= keyName.size()
            && _wcsicmp(name.c_str() + name.size() - keyName.size(), keyName.c_str()) == 0;
        count += matches ? 1 : 0;
    }
    return count;
}
