// The stand-in uninstaller: appends one record of how it was started to the log named in its
// environment, and exits.
#include <windows.h>

#include <string>

#include "RecorderRecord.h"

namespace {

std::wstring CurrentDirectory()
{
    // Asked with no buffer, the call answers the length including the terminating NUL.
    DWORD nLength = GetCurrentDirectoryW(0, nullptr);
    std::wstring folder(nLength, L'\0');
    // The second call answers the length without the NUL, so the resize drops it: a folder of 10
    // characters is asked for with 11 and kept at 10.
    folder.resize(GetCurrentDirectoryW(nLength, folder.data()));
    return folder;
}

std::wstring ModulePath()
{
    std::wstring path(32768, L'\0');
    // The call answers the number of characters copied, so the string is trimmed to the path.
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return path;
}

unsigned long long CreationTime()
{
    FILETIME creation, exit, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &creation, &exit, &kernel, &user);
    // The two halves make one 64-bit count, and a larger count means a later start; this is what
    // Records sorts by.
    return (static_cast<unsigned long long>(creation.dwHighDateTime) << 32) | creation.dwLowDateTime;
}

RecorderRecord RecordOfThisStart()
{
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);

    RecorderRecord record;
    record.processId = GetCurrentProcessId();
    record.creationTime = CreationTime();
    // wShowWindow means something only when this flag is set, so both are recorded.
    record.usesShowWindow = (startup.dwFlags & STARTF_USESHOWWINDOW) != 0;
    record.showWindow = startup.wShowWindow;
    record.workingFolder = CurrentDirectory();
    record.image = ModulePath();
    record.commandLine = GetCommandLineW();
    return record;
}

// Appending writes land whole at the end, so two recorders started at once never mix their records.
void AppendToLog(const std::wstring& logPath, const std::wstring& line)
{
    // Opened anew for each record: OPEN_ALWAYS makes the log on the first one, and the share modes
    // let the tests read it and other recorders append while it is open.
    HANDLE hLog = CreateFileW(logPath.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hLog == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(hLog, line.data(), static_cast<DWORD>(line.size() * sizeof(wchar_t)), &written, nullptr);
    CloseHandle(hLog);
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int)
{
    wchar_t logPath[MAX_PATH * 4];
    DWORD nLength = GetEnvironmentVariableW(RECORDER_LOG_VARIABLE, logPath, _countof(logPath));
    // A missing variable gives 0, and one too long for the buffer gives the size it needs, which
    // is at least the buffer's; either way nothing is written and the exit code is 1.
    if (nLength == 0 || nLength >= _countof(logPath))
        return 1;
    AppendToLog(logPath, RecordOfThisStart().ToLine());
    return 0;
}
