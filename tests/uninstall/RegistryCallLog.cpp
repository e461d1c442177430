// Replacing the registry functions in the test program's import table with recorders.
#include "RegistryCallLog.h"

#include <mutex>

namespace {

using RegOpenKeyExWFunction = LONG(WINAPI*)(HKEY, LPCWSTR, DWORD, REGSAM, PHKEY);
using RegQueryValueExWFunction = LONG(WINAPI*)(HKEY, LPCWSTR, LPDWORD, LPDWORD, LPBYTE, LPDWORD);
using RegCloseKeyFunction = LONG(WINAPI*)(HKEY);

// Shared by the recorders and the object: the recorders are plain functions placed in the import
// table and can reach no object, so only one log is kept at a time.
std::mutex callsLock;
// Calls on other threads pass through without being recorded; this is 0 once the object is gone.
DWORD recordedThread = 0;
std::vector<RegistryOpen> opens;
std::vector<RegistryQuery> queries;
std::vector<HKEY> closes;
// The recorders call the functions through the addresses the loader resolved.
void* originalOpen = nullptr;
void* originalQuery = nullptr;
void* originalClose = nullptr;

bool IsRecorded()
{
    return GetCurrentThreadId() == recordedThread;
}

LONG WINAPI RecordOpen(HKEY root, LPCWSTR keyPath, DWORD options, REGSAM access, PHKEY key)
{
    // The real call comes first here because the record holds its result and the key it opened;
    // the key is kept only on success, since *key need not be set otherwise.
    LONG result = reinterpret_cast<RegOpenKeyExWFunction>(originalOpen)(root, keyPath, options, access, key);
    if (IsRecorded()) {
        std::lock_guard<std::mutex> guard(callsLock);
        // A null path is recorded as "".
        opens.push_back({ root, keyPath != nullptr ? keyPath : L"", options, access, result,
            result == ERROR_SUCCESS ? *key : nullptr });
    }
    return result;
}

LONG WINAPI RecordQuery(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD size)
{
    // Recorded before the real call, since the record needs only the arguments; typeAskedFor tells
    // whether a place for the type was passed.
    if (IsRecorded()) {
        std::lock_guard<std::mutex> guard(callsLock);
        queries.push_back({ key, valueName != nullptr ? valueName : L"", type != nullptr });
    }
    return reinterpret_cast<RegQueryValueExWFunction>(originalQuery)(key, valueName, reserved, type, data, size);
}

LONG WINAPI RecordClose(HKEY key)
{
    if (IsRecorded()) {
        std::lock_guard<std::mutex> guard(callsLock);
        closes.push_back(key);
    }
    return reinterpret_cast<RegCloseKeyFunction>(originalClose)(key);
}

} // namespace

RegistryCallLog::RegistryCallLog(DWORD threadId)
{
    {
        std::lock_guard<std::mutex> guard(callsLock);
        opens.clear();
        queries.clear();
        closes.clear();
        // Cleared and given its thread before any hook goes in, so no call from an earlier log
        // shows.
        recordedThread = threadId;
    }
    m_hooks.emplace_back(
        std::make_unique<ScopedImportHook>("advapi32.dll", "RegOpenKeyExW", reinterpret_cast<void*>(&RecordOpen)));
    // Each recorder's original is taken as soon as its hook is in, so the recorder can pass its
    // calls on.
    originalOpen = m_hooks.back()->Original();
    m_hooks.emplace_back(
        std::make_unique<ScopedImportHook>("advapi32.dll", "RegQueryValueExW", reinterpret_cast<void*>(&RecordQuery)));
    originalQuery = m_hooks.back()->Original();
    m_hooks.emplace_back(
        std::make_unique<ScopedImportHook>("advapi32.dll", "RegCloseKey", reinterpret_cast<void*>(&RecordClose)));
    originalClose = m_hooks.back()->Original();
}

bool RegistryCallLog::Hooked() const
{
    for (const auto& hook : m_hooks)
        if (!hook->Installed())
            return false;
    return true;
}

RegistryCallLog::~RegistryCallLog()
{
    // The hooks go first, which puts the table back, and only then does recording stop.
    m_hooks.clear();
    std::lock_guard<std::mutex> guard(callsLock);
    recordedThread = 0;
}

std::vector<RegistryOpen> RegistryCallLog::Opens() const
{
    std::lock_guard<std::mutex> guard(callsLock);
    // A copy taken under the lock, so the caller can read it while the recorders go on appending.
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
