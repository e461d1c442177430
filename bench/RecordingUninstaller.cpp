// Stands in for Pellimor's uninstaller: notes the moment it started in its stamp file and ends.
#include <windows.h>

#include <cwchar>

#include "StampFile.h"

namespace {

constexpr DWORD MAX_STAMP_PATH = MAX_PATH + 32;
const wchar_t PARTIAL_SUFFIX[] = L".partial";

bool WriteStamp(const wchar_t* pszPath, const LARGE_INTEGER& stamp)
{
    HANDLE hFile = ::CreateFileW(pszPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    DWORD cbWritten = 0;
    BOOL bWritten = ::WriteFile(hFile, &stamp, sizeof(stamp), &cbWritten, nullptr);
    ::CloseHandle(hFile);
    return bWritten && cbWritten == sizeof(stamp);
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int)
{
    LARGE_INTEGER started;
    ::QueryPerformanceCounter(&started);

    wchar_t szStampPath[MAX_STAMP_PATH];
    DWORD nLength = ::GetModuleFileNameW(nullptr, szStampPath, MAX_PATH);
    if (nLength == 0 || nLength >= MAX_PATH)
        return 1;
    wcscat(szStampPath, STAMP_SUFFIX);
    wchar_t szPartialPath[MAX_STAMP_PATH];
    swprintf(szPartialPath, MAX_STAMP_PATH, L"%ls%ls", szStampPath, PARTIAL_SUFFIX);

    // Written aside and renamed, so that the reader never sees half a stamp.
    if (!WriteStamp(szPartialPath, started))
        return 1;
    return ::MoveFileExW(szPartialPath, szStampPath, MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
