// Paths of the program, the probe and scratch folders, as Windows paths under Wine.
#include "TestPaths.h"

#include <windows.h>

namespace testpaths {

std::wstring FromUnix(const std::string& unixPath)
{
    std::wstring path = L"Z:";
    for (char c : unixPath)
        path += c == '/' ? L'\\' : static_cast<wchar_t>(c);
    return path;
}

std::wstring Program()
{
    return FromUnix(PROGRAM_PATH);
}

std::wstring Probe()
{
    return FromUnix(PROBE_PATH);
}

std::wstring NewScratchFolder(const std::wstring& name)
{
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    static unsigned counter = 0;
    std::wstring folder = std::wstring(temp) + L"uptest-" + std::to_wstring(GetCurrentProcessId()) + L"-"
        + std::to_wstring(++counter) + L"-" + name;
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

} // namespace testpaths
