// Writing and removing the tests' registry keys in the 32-bit view.
#include "Registry.h"

#include <gtest/gtest.h>

namespace registry {

HKEY Open32(HKEY root, const std::wstring& keyPath, REGSAM access)
{
    HKEY hKey = nullptr;
    // KEY_WOW64_32KEY is added to whatever access the caller asks for, so every open goes to the
    // 32-bit view; any failure, not only a missing key, gives null.
    if (RegOpenKeyExW(root, keyPath.c_str(), 0, access | KEY_WOW64_32KEY, &hKey) != ERROR_SUCCESS)
        return nullptr;
    return hKey;
}

bool KeyExists32(HKEY root, const std::wstring& keyPath)
{
    HKEY hKey = Open32(root, keyPath);
    if (hKey != nullptr)
        RegCloseKey(hKey);
    // The handle is already closed here; only whether the open gave one is read.
    return hKey != nullptr;
}

void DeleteTree32(HKEY root, const std::wstring& keyPath)
{
    HKEY hKey = Open32(root, keyPath, KEY_ALL_ACCESS);
    if (hKey == nullptr)
        return;
    // A null subkey makes RegDeleteTreeW empty the opened key of its values and subkeys but keep
    // the key, so the key itself is then removed from its parent, again in the 32-bit view.
    RegDeleteTreeW(hKey, nullptr);
    RegCloseKey(hKey);
    RegDeleteKeyExW(root, keyPath.c_str(), KEY_WOW64_32KEY, 0);
}

} // namespace registry

ScopedRegistry::~ScopedRegistry()
{
    Clear();
}

void ScopedRegistry::SetValue(
    HKEY root, const std::wstring& keyPath, const std::wstring& name, DWORD type, const void* data, DWORD size)
{
    HKEY hKey = nullptr;
    ASSERT_EQ(RegCreateKeyExW(
                  root, keyPath.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS | KEY_WOW64_32KEY, nullptr, &hKey, nullptr),
        ERROR_SUCCESS);
    // Recorded only once the create has passed, since ASSERT_EQ returns on failure; the key is
    // recorded even if the write below fails, so Clear still removes it.
    m_keys.emplace_back(root, keyPath);
    LONG status = RegSetValueExW(hKey, name.c_str(), 0, type, static_cast<const BYTE*>(data), size);
    // Closed before the assertion, because a failing ASSERT_EQ returns at once and would leave the
    // handle open.
    RegCloseKey(hKey);
    ASSERT_EQ(status, ERROR_SUCCESS);
}

void ScopedRegistry::SetString(
    HKEY root, const std::wstring& keyPath, const std::wstring& name, const std::wstring& text)
{
    // The size is in bytes and counts the NUL: "abc" gives (3 + 1) * 2 = 8.
    SetValue(root, keyPath, name, REG_SZ, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

void ScopedRegistry::Clear()
{
    // Newest first; a key whose parent was already deleted is not found, and DeleteTree32 returns
    // quietly, as it does for a path recorded twice.
    for (auto it = m_keys.rbegin(); it != m_keys.rend(); ++it)
        registry::DeleteTree32(it->first, it->second);
    m_keys.clear();
    // Once HKCU\Software\Wow6432Node exists, Wine redirects HKCU\Software for 32-bit programs,
    // which Windows never does: a test that made it must not leave it behind.
    HKEY hSoftware = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software", 0, KEY_ALL_ACCESS | KEY_WOW64_64KEY, &hSoftware)
        == ERROR_SUCCESS) {
        RegDeleteTreeW(hSoftware, L"Wow6432Node");
        RegDeleteKeyExW(hSoftware, L"Wow6432Node", KEY_WOW64_64KEY, 0);
        RegCloseKey(hSoftware);
    }
}
