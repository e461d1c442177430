// Writes and removes the benchmark's registry entries through the plain registry API.
#include "BenchRegistry.h"

#include <windows.h>

#include <cwchar>

#include "UninstallKeys.h"

namespace {

// Windows never has it; Wine redirects the user's Software key in the 32-bit view while it exists.
const wchar_t USER_WOW6432NODE[] = L"Software\\Wow6432Node";
// As many as an interrupted run can have left: more than any run writes.
constexpr int MAX_OTHER_PRODUCTS = 100000;

bool SetString(HKEY hKey, const wchar_t* pszName, const std::wstring& text)
{
    return ::RegSetValueExW(hKey, pszName, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
               static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)))
        == ERROR_SUCCESS;
}

std::wstring OtherProductKey(const wchar_t* pszUninstallKey, int nProduct)
{
    wchar_t szName[32];
    swprintf(szName, 32, L"\\OtherProduct%05d", nProduct);
    return pszUninstallKey + std::wstring(szName);
}

bool RegisterOtherProduct(HKEY root, const std::wstring& keyPath, int nProduct)
{
    HKEY hKey;
    if (::RegCreateKeyExW(
            root, keyPath.c_str(), 0, nullptr, 0, KEY_SET_VALUE | KEY_WOW64_64KEY, nullptr, &hKey, nullptr)
        != ERROR_SUCCESS)
        return false;
    bool bWritten = SetString(hKey, L"DisplayName", L"Other product " + std::to_wstring(nProduct))
        && SetString(
            hKey, L"UninstallString", L"C:\\Program Files\\Other" + std::to_wstring(nProduct) + L"\\unins000.exe");
    ::RegCloseKey(hKey);
    return bWritten;
}

void RemoveOtherProductsUpTo(int nProducts)
{
    for (HKEY root : UNINSTALL_ROOTS)
        for (const wchar_t* pszUninstallKey : UNINSTALL_KEYS)
            for (int nProduct = 0; nProduct < nProducts; ++nProduct)
                if (::RegDeleteKeyExW(root, OtherProductKey(pszUninstallKey, nProduct).c_str(), KEY_WOW64_64KEY, 0)
                    != ERROR_SUCCESS)
                    break; // products are written in order: the first one missing ends the run of them
    ::RegDeleteTreeW(HKEY_CURRENT_USER, USER_WOW6432NODE);
    ::RegDeleteKeyExW(HKEY_CURRENT_USER, USER_WOW6432NODE, KEY_WOW64_64KEY, 0);
}

} // namespace

CBenchRegistry::CBenchRegistry()
{
    RemoveRecorder();
    RemoveOtherProductsUpTo(MAX_OTHER_PRODUCTS);
}

CBenchRegistry::~CBenchRegistry()
{
    RemoveOtherProducts();
    RemoveRecorder();
}

bool CBenchRegistry::RegisterRecorder(const std::wstring& recorderPath)
{
    // The native path, which the 32-bit view keeps under Wow6432Node.
    HKEY hKey;
    if (::RegCreateKeyExW(HKEY_LOCAL_MACHINE, PELLIMOR_KEYS[0], 0, nullptr, 0, KEY_SET_VALUE | KEY_WOW64_32KEY, nullptr,
            &hKey, nullptr)
        != ERROR_SUCCESS)
        return false;
    bool bWritten = SetString(hKey, L"UninstallString", recorderPath);
    ::RegCloseKey(hKey);
    return bWritten;
}

bool CBenchRegistry::RegisterOtherProducts(int nProducts)
{
    for (; m_nOtherProducts < nProducts; ++m_nOtherProducts)
        for (HKEY root : UNINSTALL_ROOTS)
            for (const wchar_t* pszUninstallKey : UNINSTALL_KEYS)
                if (!RegisterOtherProduct(root, OtherProductKey(pszUninstallKey, m_nOtherProducts), m_nOtherProducts))
                    return false;
    return true;
}

void CBenchRegistry::RemoveOtherProducts()
{
    RemoveOtherProductsUpTo(m_nOtherProducts + 1); // and a product written only in part
    m_nOtherProducts = 0;
}

void CBenchRegistry::RemoveRecorder()
{
    ::RegDeleteKeyExW(HKEY_LOCAL_MACHINE, PELLIMOR_KEYS[0], KEY_WOW64_32KEY, 0);
}
