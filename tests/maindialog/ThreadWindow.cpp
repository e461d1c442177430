// Looking through one thread's top-level windows for a visible one by its caption.
#include "ThreadWindow.h"

#include "ProgramRun.h"
#include "WaitUntil.h"
#include "WindowState.h"

HWND FindThreadWindow(DWORD threadId, const std::wstring& caption)
{
    for (HWND hWnd : ThreadWindows(threadId))
        if (IsWindowVisible(hWnd) && WindowText(hWnd) == caption)
            return hWnd;
    return nullptr;
}

HWND WaitForThreadWindow(DWORD threadId, const std::wstring& caption)
{
    HWND hWnd = nullptr;
    WaitUntil([&] { return (hWnd = FindThreadWindow(threadId, caption)) != nullptr; });
    return hWnd;
}
