// The probe library. Loaded into the program under test, it reads the request the test left for
// this process, reports on the window it names from a thread of its own, and unloads itself.
#include <windows.h>
// The common controls' and the shell's headers need the Windows types declared first.
#include <commctrl.h>
#include <shlwapi.h>

#include <cstdio>
#include <string>

#include "ShownIcon.h"

namespace {

// DllMain keeps the handle here so that the report thread can free the library when it is done.
HMODULE probeModule = nullptr;

// This has to build the same path that Probe.cpp builds for this process id, or the two sides miss
// each other.
std::wstring TempFile(const wchar_t* kind)
{
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    return std::wstring(temp) + L"uninstallpellimor-probe-" + kind + L"-" + std::to_wstring(GetCurrentProcessId())
        + L".txt";
}

std::string Narrow(const std::wstring& text)
{
    // The first call returns the size including the null; the string gets one character less: "ab"
    // gives size 3 and a string of length 2. The second call writes the terminator into the slot
    // std::string keeps after its characters.
    int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string result(size > 0 ? size - 1 : 0, '\0');
    if (size > 1)
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, &result[0], size, nullptr, nullptr);
    return result;
}

std::string Hex(UINT_PTR value)
{
    char text[32];
    std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(value));
    return text;
}

void Line(FILE* report, const std::string& key, const std::string& value)
{
    std::fprintf(report, "%s=%s\n", key.c_str(), value.c_str());
}

void ReportSystemMenu(FILE* report, HWND hWnd)
{
    HMENU hMenu = GetSystemMenu(hWnd, FALSE);
    // Without a system menu the count is reported as -1 and no items are listed.
    int count = hMenu != nullptr ? GetMenuItemCount(hMenu) : -1;
    Line(report, "sysmenu.count", std::to_string(count));
    for (int i = 0; i < count; ++i) {
        // A fresh buffer and structure are used for each item, so cch starts at 256 every time,
        // even though GetMenuItemInfoW overwrites it.
        wchar_t text[256] = L"";
        MENUITEMINFOW item {};
        item.cbSize = sizeof item;
        item.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING;
        item.dwTypeData = text;
        item.cch = 256;
        GetMenuItemInfoW(hMenu, i, TRUE, &item);
        std::string prefix = "sysmenu." + std::to_string(i) + ".";
        Line(report, prefix + "type", (item.fType & MFT_SEPARATOR) ? "separator" : "string");
        Line(report, prefix + "id", std::to_string(item.wID));
        Line(report, prefix + "text", Narrow(text));
    }
}

void ReportIcons(FILE* report, HWND hWnd, const std::wstring& iconModule)
{
    DWORD_PTR big = 0, small = 0, drag = 0;
    // Each query blocks at most 5 s; the values start at 0, which is what gets reported when no
    // icon comes back.
    SendMessageTimeoutW(hWnd, WM_GETICON, ICON_BIG, 0, SMTO_BLOCK, 5000, &big);
    SendMessageTimeoutW(hWnd, WM_GETICON, ICON_SMALL, 0, SMTO_BLOCK, 5000, &small);
    SendMessageTimeoutW(hWnd, WM_QUERYDRAGICON, 0, 0, SMTO_BLOCK, 5000, &drag);
    // An empty name means the executable; a module that is not loaded in the program gives null,
    // and the resource icon is then reported as 0x0.
    HMODULE hModule = iconModule.empty() ? GetModuleHandleW(nullptr) : GetModuleHandleW(iconModule.c_str());
    HICON resource = hModule != nullptr ? LoadIconW(hModule, MAKEINTRESOURCEW(128)) : nullptr;
    Line(report, "icon.big", Hex(big));
    Line(report, "icon.small", Hex(small));
    Line(report, "icon.drag", Hex(drag));
    Line(report, "icon.resource", Hex(reinterpret_cast<UINT_PTR>(resource)));
}

void ReportCommonControls(FILE* report)
{
    HMODULE hComctl = GetModuleHandleW(L"comctl32.dll");
    wchar_t path[MAX_PATH] = L"";
    if (hComctl != nullptr)
        GetModuleFileNameW(hComctl, path, MAX_PATH);
    DLLVERSIONINFO version {};
    // The version starts zeroed, so a comctl32 that is missing or has no DllGetVersion is reported
    // as "0.0".
    version.cbSize = sizeof version;
    auto getVersion = hComctl != nullptr
        ? reinterpret_cast<DLLGETVERSIONPROC>(reinterpret_cast<void*>(GetProcAddress(hComctl, "DllGetVersion")))
        : nullptr;
    if (getVersion != nullptr)
        getVersion(&version);
    Line(report, "comctl32.version",
        std::to_string(version.dwMajorVersion) + "." + std::to_string(version.dwMinorVersion));
    Line(report, "comctl32.path", Narrow(path));
}

DWORD WINAPI ReportThread(LPVOID)
{
    std::wstring requestPath = TempFile(L"request");
    // Without a request file the window stays null, and a report is still written about that null
    // window.
    FILE* request = _wfopen(requestPath.c_str(), L"r");
    unsigned long long window = 0;
    wchar_t iconModule[MAX_PATH] = L"";
    if (request != nullptr) {
        // This reads back the two lines WriteRequest wrote, and the module name's line end is cut
        // off.
        std::fwscanf(request, L"%llu\n", &window);
        if (std::fgetws(iconModule, MAX_PATH, request) != nullptr)
            iconModule[wcscspn(iconModule, L"\r\n")] = L'\0';
        std::fclose(request);
        DeleteFileW(requestPath.c_str());
    }
    HWND hWnd = reinterpret_cast<HWND>(static_cast<UINT_PTR>(window));

    std::wstring reportPath = TempFile(L"report");
    // The report is written under a temporary name and renamed only when it is complete, so the
    // test never opens a half-written report.
    std::wstring partialPath = reportPath + L".partial";
    if (FILE* report = _wfopen(partialPath.c_str(), L"w")) {
        ReportSystemMenu(report, hWnd);
        ReportIcons(report, hWnd, iconModule);
        ReportCommonControls(report);
        Line(report, "static.icon", ShownSystemIcon(hWnd));
        std::fclose(report);
        MoveFileExW(partialPath.c_str(), reportPath.c_str(), MOVEFILE_REPLACE_EXISTING);
    }
    // The library is freed and the thread ended in a single call, because no code of the probe can
    // run once the library is unloaded.
    FreeLibraryAndExitThread(probeModule, 0);
}

} // namespace

BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        // The thread cannot get past its own start-up until DllMain returns and the loader lock is
        // released, so LoadLibraryW completes first.
        probeModule = hInstance;
        // Windows are asked from a thread of the probe's own: nothing may wait in the loader lock.
        if (HANDLE hThread = CreateThread(nullptr, 0, &ReportThread, nullptr, 0, nullptr))
            CloseHandle(hThread);
    }
    return TRUE;
}
