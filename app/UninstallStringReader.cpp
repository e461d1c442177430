// Reads one uninstall command from the registry, however long it is.
#include "UninstallStringReader.h"

#include <cwchar>

namespace {

const wchar_t UNINSTALL_STRING_VALUE[] = L"UninstallString";

// The longest key path the reader opens; longer ones are not registry paths of this program.
constexpr int MAX_KEY_PATH = 255;

#ifdef _WIN64
// A seam for the tests: the x86_64 build, which they run, reads the view that the 32-bit program
// sees.
constexpr REGSAM REGISTRY_VIEW = KEY_WOW64_32KEY;
#else
constexpr REGSAM REGISTRY_VIEW = 0;
#endif

// Closes the opened key on every way out, an exception included.
class CRegistryKey {
public:
    CRegistryKey() = default;
    ~CRegistryKey()
    {
        if (m_hKey != nullptr)
            ::RegCloseKey(m_hKey);
    }
    CRegistryKey(const CRegistryKey&) = delete;
    CRegistryKey& operator=(const CRegistryKey&) = delete;

    HKEY m_hKey = nullptr;
};

// Reads the value's data into the string's buffer, growing it while the value is larger than the
// room offered; returns the number of bytes delivered, or -1 when the value cannot be read.
long QueryValueInto(HKEY hKey, CString& strData)
{
    DWORD cbData = 0;
    LONG status = ::RegQueryValueExW(hKey, UNINSTALL_STRING_VALUE, nullptr, nullptr, nullptr, &cbData);
    while (status == ERROR_SUCCESS || status == ERROR_MORE_DATA) {
        // Room for every byte of the value, an odd last one included.
        int nChars = static_cast<int>((cbData + 1) / sizeof(wchar_t));
        LPWSTR pszBuffer = strData.GetBuffer(nChars);
        DWORD cbRoom = static_cast<DWORD>(nChars * sizeof(wchar_t));
        status = ::RegQueryValueExW(
            hKey, UNINSTALL_STRING_VALUE, nullptr, nullptr, reinterpret_cast<LPBYTE>(pszBuffer), &cbRoom);
        if (status == ERROR_SUCCESS)
            return static_cast<long>(cbRoom);
        strData.ReleaseBuffer(0);
        cbData = cbRoom; // the value grew since its size was asked: ask again with its new size
    }
    return -1;
}

} // namespace

CString ReadUninstallString(CString keyPath, HKEY root)
{
    CString strResult;
    if (keyPath.GetLength() > MAX_KEY_PATH)
        return strResult;

    wchar_t szKeyPath[MAX_KEY_PATH + 1];
    wmemcpy(szKeyPath, keyPath, keyPath.GetLength() + 1);

    CRegistryKey key;
    if (::RegOpenKeyExW(root, szKeyPath, 0, KEY_QUERY_VALUE | REGISTRY_VIEW, &key.m_hKey) != ERROR_SUCCESS) {
        key.m_hKey = nullptr;
        return strResult;
    }

    long cbDelivered = QueryValueInto(key.m_hKey, strResult);
    if (cbDelivered < 0) {
        strResult.Empty();
        return strResult;
    }
    // The data counts as UTF-16 text in whole characters, up to its first NUL.
    int nChars = static_cast<int>(cbDelivered / sizeof(wchar_t));
    strResult.ReleaseBuffer(static_cast<int>(wcsnlen(strResult, nChars)));
    return strResult;
}
