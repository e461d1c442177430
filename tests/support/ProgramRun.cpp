// Starting, finding and ending the program under test.
#include "ProgramRun.h"

#include "WaitUntil.h"

namespace {

// This carries the process id into the enumeration callback and collects the windows that match
// it.
struct WindowSearch {
    DWORD processId;
    std::vector<HWND> found;
};

// Returning TRUE every time makes EnumWindows visit all top-level windows.
BOOL CALLBACK NoteProcessWindow(HWND hWnd, LPARAM lParam)
{
    auto* search = reinterpret_cast<WindowSearch*>(lParam);
    DWORD processId = 0;
    GetWindowThreadProcessId(hWnd, &processId);
    if (processId == search->processId)
        search->found.push_back(hWnd);
    return TRUE;
}

std::wstring FolderOf(const std::wstring& path)
{
    // Only backslashes count as separators; a path without one gives an empty folder, and the
    // child then inherits the current folder.
    size_t slash = path.find_last_of(L'\\');
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

} // namespace

std::wstring WindowText(HWND hWnd)
{
    // Only the first 511 characters of a longer text are kept.
    wchar_t text[512] = L"";
    GetWindowTextW(hWnd, text, 512);
    return text;
}

ProgramRun::ProgramRun(const std::wstring& arguments, const std::wstring& executable)
{
    // The executable is quoted so that a path with spaces stays a single argument.
    std::wstring commandLine = L"\"" + executable + L"\"";
    if (!arguments.empty())
        commandLine += L" " + arguments;
    // CreateProcessW may write into its command line, so it gets a writable, null-terminated copy.
    std::vector<wchar_t> buffer(commandLine.begin(), commandLine.end());
    buffer.push_back(L'\0');
    std::wstring folder = FolderOf(executable);
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    // On failure the whole structure is zeroed, so Started() is false and the destructor returns
    // early.
    if (!CreateProcessW(executable.c_str(), buffer.data(), nullptr, nullptr, FALSE, 0, nullptr,
            folder.empty() ? nullptr : folder.c_str(), &startup, &m_process))
        m_process = PROCESS_INFORMATION {};
}

ProgramRun::~ProgramRun()
{
    if (m_process.hProcess == nullptr)
        return;
    // A program that is still running is killed with exit code 255 and waited on for up to 10 s
    // before its handles are closed.
    if (IsRunning()) {
        TerminateProcess(m_process.hProcess, 255);
        WaitForSingleObject(m_process.hProcess, 10000);
    }
    CloseHandle(m_process.hThread);
    CloseHandle(m_process.hProcess);
}

std::vector<HWND> ProgramRun::TopLevelWindows() const
{
    WindowSearch search { m_process.dwProcessId, {} };
    // EnumWindows lists top-level windows in Z order, which is why the header can say topmost
    // first.
    EnumWindows(&NoteProcessWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND ProgramRun::FindWindow(const std::wstring& caption) const
{
    for (HWND hWnd : TopLevelWindows())
        if (IsWindowVisible(hWnd) && WindowText(hWnd) == caption)
            return hWnd;
    return nullptr;
}

HWND ProgramRun::WaitForWindow(const std::wstring& caption, DWORD timeoutMs) const
{
    HWND hWnd = nullptr;
    // The wait also stops when the program exits, and then the result is null.
    WaitUntil([&] { return (hWnd = FindWindow(caption)) != nullptr || !IsRunning(); }, timeoutMs);
    if (hWnd != nullptr)
        WaitForInputIdle(m_process.hProcess, 5000);
    return hWnd;
}

std::optional<DWORD> ProgramRun::WaitForExit(DWORD timeoutMs) const
{
    // A program that never started, or one still running after the timeout, gives nothing.
    if (m_process.hProcess == nullptr || WaitForSingleObject(m_process.hProcess, timeoutMs) != WAIT_OBJECT_0)
        return std::nullopt;
    DWORD exitCode = 0;
    GetExitCodeProcess(m_process.hProcess, &exitCode);
    return exitCode;
}
