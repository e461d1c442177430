// The real registry as the program sees it: the view of a 32-bit program. Keys written through a
// ScopedRegistry are deleted again when it ends.
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

namespace registry {

// Opens the key in the 32-bit view; null when it does not exist.
HKEY Open32(HKEY root, const std::wstring& keyPath, REGSAM access = KEY_READ);
bool KeyExists32(HKEY root, const std::wstring& keyPath);
// Deletes the key and everything below it in the 32-bit view; no error when it is not there.
void DeleteTree32(HKEY root, const std::wstring& keyPath);

} // namespace registry

class ScopedRegistry {
public:
    ScopedRegistry() = default;
    ~ScopedRegistry();
    ScopedRegistry(const ScopedRegistry&) = delete;
    ScopedRegistry& operator=(const ScopedRegistry&) = delete;

    // Writes raw data of any type; the key is created in the 32-bit view.
    void SetValue(
        HKEY root, const std::wstring& keyPath, const std::wstring& name, DWORD type, const void* data, DWORD size);
    // Writes a REG_SZ value with its terminating NUL.
    void SetString(HKEY root, const std::wstring& keyPath, const std::wstring& name, const std::wstring& text);
    // Deletes everything written so far.
    void Clear();

private:
    std::vector<std::pair<HKEY, std::wstring>> m_keys;
};
