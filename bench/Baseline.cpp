// The least the program's job can cost: the same dialog and the same uninstall lookups, in plain Win32.
#include <windows.h>

#include <shellapi.h>

#include <cwchar>
#include <iterator>

#include "UninstallKeys.h"
#include "resource.h"

namespace {

const wchar_t UNINSTALL_STRING_VALUE[] = L"UninstallString";
constexpr int LOOKUP_COUNT = std::size(PELLIMOR_KEYS) * std::size(UNINSTALL_ROOTS);
constexpr int MAX_COMMAND = 2048;

// The x86_64 build, which the benchmark runs, reads the view that the 32-bit program sees.
#ifdef _WIN64
constexpr REGSAM REGISTRY_VIEW = KEY_WOW64_32KEY;
#else
constexpr REGSAM REGISTRY_VIEW = 0;
#endif

// Reads the value into the buffer, NUL-terminated; leaves it empty when the key or value is missing.
void ReadUninstallString(HKEY root, const wchar_t* keyPath, wchar_t (&command)[MAX_COMMAND])
{
    command[0] = L'\0';
    HKEY hKey;
    if (::RegOpenKeyExW(root, keyPath, 0, KEY_QUERY_VALUE | REGISTRY_VIEW, &hKey) != ERROR_SUCCESS)
        return;
    DWORD cbData = sizeof(command) - sizeof(wchar_t);
    if (::RegQueryValueExW(hKey, UNINSTALL_STRING_VALUE, nullptr, nullptr, reinterpret_cast<BYTE*>(command), &cbData)
        == ERROR_SUCCESS)
        command[cbData / sizeof(wchar_t)] = L'\0';
    else
        command[0] = L'\0';
    ::RegCloseKey(hKey);
}

bool IsAmong(const wchar_t* command, const wchar_t (*commands)[MAX_COMMAND], int nCommands)
{
    for (int i = 0; i < nCommands; ++i)
        if (wcscmp(commands[i], command) == 0)
            return true;
    return false;
}

// Starts every distinct command found, once: on 64-bit Windows both key paths can name one key.
void StartUninstallers()
{
    static wchar_t commands[LOOKUP_COUNT][MAX_COMMAND];
    int nRead = 0;
    for (const wchar_t* keyPath : PELLIMOR_KEYS) {
        for (HKEY root : UNINSTALL_ROOTS) {
            wchar_t(&command)[MAX_COMMAND] = commands[nRead];
            ReadUninstallString(root, keyPath, command);
            if (command[0] != L'\0' && !IsAmong(command, commands, nRead))
                ::ShellExecuteW(nullptr, L"open", command, nullptr, nullptr, SW_HIDE);
            ++nRead;
        }
    }
}

INT_PTR CALLBACK DialogProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG)
        return TRUE;
    if (message != WM_COMMAND)
        return FALSE;
    switch (LOWORD(wParam)) {
    case IDC_UNINSTALL:
        StartUninstallers();
        ::EndDialog(hDlg, IDOK);
        return TRUE;
    case IDCANCEL:
        ::EndDialog(hDlg, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

} // namespace

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE, LPWSTR, int)
{
    return static_cast<int>(
        ::DialogBoxParamW(hInstance, MAKEINTRESOURCEW(IDD_UNINSTALLPELLIMOR_DIALOG), nullptr, DialogProc, 0));
}
