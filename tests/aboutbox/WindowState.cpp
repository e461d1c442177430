// Reading the program's windows and its thread's focus from the test's process.
#include "WindowState.h"

#include "WindowClass.h"

namespace {

// Reads the GUI state of the thread that created the window. cbSize has to be set before the call.
// If GetGUIThreadInfo fails, a zeroed struct is returned, so hwndActive and hwndFocus both come
// back null.
GUITHREADINFO ThreadInfoOf(HWND hWnd)
{
    GUITHREADINFO info {};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(hWnd, nullptr), &info))
        return GUITHREADINFO {};
    return info;
}

// lParam carries the address of a std::function that the caller keeps alive for the whole
// enumeration. Returning TRUE keeps EnumWindows going through every top-level window.
BOOL CALLBACK CallForWindow(HWND hWnd, LPARAM lParam)
{
    (*reinterpret_cast<const std::function<void(HWND)>*>(lParam))(hWnd);
    return TRUE;
}

// EnumWindows visits only top-level windows, so child controls are never found here. The result
// keeps enumeration order and holds the windows owned by the run's process that also match.
std::vector<HWND> ProgramWindowsWhere(const ProgramRun& run, const std::function<bool(HWND)>& matches)
{
    std::vector<HWND> found;
    std::function<void(HWND)> visit = [&](HWND hWnd) {
        DWORD processId = 0;
        GetWindowThreadProcessId(hWnd, &processId);
        if (processId == run.ProcessId() && matches(hWnd))
            found.push_back(hWnd);
    };
    EnumWindows(&CallForWindow, reinterpret_cast<LPARAM>(&visit));
    return found;
}

} // namespace

HWND ActiveWindowOf(HWND hWnd)
{
    return ThreadInfoOf(hWnd).hwndActive;
}

HWND FocusedWindowOf(HWND hWnd)
{
    return ThreadInfoOf(hWnd).hwndFocus;
}

std::vector<HWND> WindowsOfClass(const ProgramRun& run, const std::wstring& className)
{
    return ProgramWindowsWhere(run, [&](HWND hWnd) { return IsWindowOfClass(hWnd, className); });
}

std::vector<HWND> WindowsWithCaption(const ProgramRun& run, const std::wstring& caption)
{
    return ProgramWindowsWhere(run, [&](HWND hWnd) { return WindowText(hWnd) == caption; });
}

bool WaitUntilGone(HWND hWnd)
{
    return WaitUntil([hWnd] { return !IsWindow(hWnd); });
}

// Lists only the direct children, from the first child through each next sibling. The list is
// empty when the dialog has no children.
std::vector<HWND> ChildWindows(HWND hDlg)
{
    std::vector<HWND> children;
    for (HWND hChild = GetWindow(hDlg, GW_CHILD); hChild != nullptr; hChild = GetWindow(hChild, GW_HWNDNEXT))
        children.push_back(hChild);
    return children;
}
