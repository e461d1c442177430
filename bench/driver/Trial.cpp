// One measured run: the dialog is found by polling, the click is a BM_CLICK posted to the button.
#include "Trial.h"

#include <windows.h>

#include <psapi.h>

#include <cwchar>

#include "PerformanceClock.h"
#include "StampFile.h"
#include "resource.h"

namespace {

// The window class Windows gives dialog boxes; the search matches it exactly.
const wchar_t DIALOG_CLASS[] = L"#32770";
// Counted from process creation, not from the start of the search.
constexpr double DIALOG_TIMEOUT_MS = 20000;
// Counted from the click.
constexpr double RECORDER_TIMEOUT_MS = 20000;
constexpr DWORD IDLE_TIMEOUT_MS = 5000;
constexpr DWORD EXIT_TIMEOUT_MS = 10000;
// Lets the dialog finish painting, so that the click meets a program waiting for input.
constexpr DWORD SETTLE_MS = 100;
// Each poll waits this long, so a measured time can run late by about one poll interval or one
// scheduler tick.
constexpr DWORD POLL_MS = 1;

// Ends the process on every way out unless it has ended by itself, and closes its handles.
class CChildProcess {
public:
    // Takes over both handles in the PROCESS_INFORMATION; the destructor closes them.
    explicit CChildProcess(const PROCESS_INFORMATION& process)
        : m_process(process)
    {
    }
    ~CChildProcess()
    {
        // A zero-timeout wait still times out only while the process runs; then it is ended with
        // exit code 1 and awaited, so it is gone before the next trial starts.
        if (::WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT) {
            ::TerminateProcess(m_process.hProcess, 1);
            ::WaitForSingleObject(m_process.hProcess, EXIT_TIMEOUT_MS);
        }
        ::CloseHandle(m_process.hThread);
        ::CloseHandle(m_process.hProcess);
    }
    // A copy would close the same handles twice.
    CChildProcess(const CChildProcess&) = delete;
    CChildProcess& operator=(const CChildProcess&) = delete;

    const PROCESS_INFORMATION m_process;
};

struct DialogSearch {
    DWORD processId;
    HWND hDialog;
};

// Class names and visibility are read without sending the window a message, so a program busy
// starting up is not held up by the search.
BOOL CALLBACK FindVisibleDialog(HWND hWnd, LPARAM lParam)
{
    // lParam is the DialogSearch that WaitForVisibleDialog passed to EnumWindows.
    auto* pSearch = reinterpret_cast<DialogSearch*>(lParam);
    DWORD processId = 0;
    ::GetWindowThreadProcessId(hWnd, &processId);
    // Sixteen characters hold "#32770" and its terminator; a longer class name comes back cut
    // short and fails the comparison.
    wchar_t szClass[16];
    if (processId != pSearch->processId || !::IsWindowVisible(hWnd) || ::GetClassNameW(hWnd, szClass, 16) == 0
        || wcscmp(szClass, DIALOG_CLASS) != 0)
        return TRUE;
    pSearch->hDialog = hWnd;
    // FALSE stops EnumWindows at the first matching window.
    return FALSE;
}

HWND WaitForVisibleDialog(const PROCESS_INFORMATION& process, LONGLONG since)
{
    // Each pass enumerates the top-level windows, then waits one poll on the process handle. It
    // returns the dialog once found, null when the process exits first, or null after 20 s.
    DialogSearch search { process.dwProcessId, nullptr };
    while (MillisecondsBetween(since, PerformanceNow()) < DIALOG_TIMEOUT_MS) {
        ::EnumWindows(FindVisibleDialog, reinterpret_cast<LPARAM>(&search));
        if (search.hDialog != nullptr || ::WaitForSingleObject(process.hProcess, POLL_MS) != WAIT_TIMEOUT)
            return search.hDialog;
    }
    return nullptr;
}

// The stamp is 8 raw bytes holding a counter value; a shorter file gives nothing. The share flags
// allow other readers and deletion, but not writers, while the file is open.
std::optional<LONGLONG> ReadStamp(const std::wstring& stampPath)
{
    HANDLE hFile = ::CreateFileW(
        stampPath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return std::nullopt;
    LARGE_INTEGER stamp;
    DWORD cbRead = 0;
    BOOL bRead = ::ReadFile(hFile, &stamp, sizeof(stamp), &cbRead, nullptr);
    ::CloseHandle(hFile);
    if (!bRead || cbRead != sizeof(stamp))
        return std::nullopt;
    return stamp.QuadPart;
}

// Only the file's existence is polled; the read after the first sighting is not repeated, so a
// file seen before its 8 bytes are in ends the trial with nothing.
std::optional<LONGLONG> WaitForStamp(const std::wstring& stampPath, LONGLONG since)
{
    while (MillisecondsBetween(since, PerformanceNow()) < RECORDER_TIMEOUT_MS) {
        if (::GetFileAttributesW(stampPath.c_str()) != INVALID_FILE_ATTRIBUTES)
            return ReadStamp(stampPath);
        ::Sleep(POLL_MS);
    }
    return std::nullopt;
}

// Keeps everything before the last backslash: "C:\bench\prog.exe" gives "C:\bench". With no
// backslash, npos keeps the whole string.
std::wstring FolderOf(const std::wstring& path)
{
    return path.substr(0, path.find_last_of(L'\\'));
}

} // namespace

std::optional<TrialResult> RunTrial(const std::wstring& executable, const std::wstring& recorderPath)
{
    // Removes any stamp left by an earlier trial, so that file cannot pass for this trial's.
    std::wstring stampPath = recorderPath + STAMP_SUFFIX;
    ::DeleteFileW(stampPath.c_str());

    // Quoting keeps a path with spaces as one argument; data() gives the writable buffer
    // CreateProcessW needs.
    std::wstring commandLine = L"\"" + executable + L"\"";
    std::wstring folder = FolderOf(executable);
    STARTUPINFOW startup {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process {};
    // Taken before CreateProcessW, so the start-to-dialog time includes creating the process.
    LONGLONG created = PerformanceNow();
    if (!::CreateProcessW(executable.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
            &startup, &process))
        return std::nullopt;
    // From here every return, early or not, ends the child through the destructor.
    CChildProcess child(process);

    HWND hDialog = WaitForVisibleDialog(process, created);
    LONGLONG shown = PerformanceNow();
    if (hDialog == nullptr)
        return std::nullopt;

    ::WaitForInputIdle(process.hProcess, IDLE_TIMEOUT_MS);
    ::Sleep(SETTLE_MS);
    // The peak working set is read after the settle and before the click, so it covers startup and
    // painting only.
    PROCESS_MEMORY_COUNTERS counters {};
    counters.cb = sizeof(counters);
    HWND hButton = ::GetDlgItem(hDialog, IDC_UNINSTALL);
    if (hButton == nullptr || !::GetProcessMemoryInfo(process.hProcess, &counters, sizeof(counters)))
        return std::nullopt;

    LONGLONG clicked = PerformanceNow();
    // Posting returns at once, so the click time is not delayed by the program's handler; the
    // recorder's stamp uses the same system-wide counter.
    if (!::PostMessageW(hButton, BM_CLICK, 0, 0))
        return std::nullopt;
    std::optional<LONGLONG> recorderStarted = WaitForStamp(stampPath, clicked);
    // The program must also exit within 10 s of the recorder starting, or the trial gives nothing.
    if (!recorderStarted || ::WaitForSingleObject(process.hProcess, EXIT_TIMEOUT_MS) != WAIT_OBJECT_0)
        return std::nullopt;

    // Bytes become kilobytes: 4,194,304 bytes gives 4096.0.
    return TrialResult { MillisecondsBetween(created, shown), MillisecondsBetween(clicked, *recorderStarted),
        static_cast<double>(counters.PeakWorkingSetSize) / 1024.0 };
}
