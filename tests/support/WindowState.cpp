// Reading the program's windows and its thread's focus from the test's process.
#include "WindowState.h"

#include <functional>

#include "WindowClass.h"

namespace {

BOOL CALLBACK NoteWindow(HWND hWnd, LPARAM lParam)
{
    // lParam carries ThreadWindows' vector; returning TRUE keeps the enumeration going over every
    // window.
    reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
    return TRUE;
}

std::vector<HWND> ProgramWindowsWhere(const ProgramRun& run, const std::function<bool(HWND)>& matches)
{
    std::vector<HWND> found;
    // Only windows that run.TopLevelWindows reports are tested, in the order it reports them.
    for (HWND hWnd : run.TopLevelWindows())
        if (matches(hWnd))
            found.push_back(hWnd);
    return found;
}

} // namespace

GUITHREADINFO GuiThreadInfoOf(HWND hWnd)
{
    GUITHREADINFO info {};
    info.cbSize = sizeof info;
    // For a window that no longer exists, the thread id is 0 and the call fails. The struct is
    // then reset, so every handle is null while cbSize stays set.
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(hWnd, nullptr), &info)) {
        info = GUITHREADINFO {};
        info.cbSize = sizeof info;
    }
    return info;
}

HWND ActiveWindowOf(HWND hWnd)
{
    return GuiThreadInfoOf(hWnd).hwndActive;
}

HWND FocusedWindowOf(HWND hWnd)
{
    return GuiThreadInfoOf(hWnd).hwndFocus;
}

std::vector<HWND> WindowsOfClass(const ProgramRun& run, const std::wstring& className)
{
    return ProgramWindowsWhere(run, [&](HWND hWnd) { return IsWindowOfClass(hWnd, className); });
}

std::vector<HWND> WindowsWithCaption(const ProgramRun& run, const std::wstring& caption)
{
    return ProgramWindowsWhere(run, [&](HWND hWnd) { return WindowText(hWnd) == caption; });
}

bool WaitUntilGone(HWND hWnd, DWORD timeoutMs)
{
    // The handle is captured by value; IsWindow turns false once the window is destroyed.
    return WaitUntil([hWnd] { return !IsWindow(hWnd); }, timeoutMs);
}

std::vector<HWND> ThreadWindows(DWORD threadId)
{
    std::vector<HWND> windows;
    EnumThreadWindows(threadId, &NoteWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::vector<HWND> ChildWindows(HWND hDlg)
{
    std::vector<HWND> children;
    // GW_CHILD gives the first child and GW_HWNDNEXT the next sibling, so only direct children are
    // listed, not their children.
    for (HWND hChild = GetWindow(hDlg, GW_CHILD); hChild != nullptr; hChild = GetWindow(hChild, GW_HWNDNEXT))
        children.push_back(hChild);
    return children;
}
