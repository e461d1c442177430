// What a test reads of the program's windows from outside its process: which one is active or
// has the focus, which of them exist, their controls, and when one has gone.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "ProgramRun.h"
#include "WaitUntil.h"

// The focus and the active window of the thread that owns the window; all null when unknown.
GUITHREADINFO GuiThreadInfoOf(HWND hWnd);
// The window that is active in the thread that owns this window, or null.
HWND ActiveWindowOf(HWND hWnd);
// The window with the keyboard focus in the thread that owns this window, or null.
HWND FocusedWindowOf(HWND hWnd);

// The program's top-level windows of this class, visible or not.
std::vector<HWND> WindowsOfClass(const ProgramRun& run, const std::wstring& className);
// The program's top-level windows with this caption, visible or not.
std::vector<HWND> WindowsWithCaption(const ProgramRun& run, const std::wstring& caption);

// Waits until the window no longer exists; false when it is still there after the timeout.
bool WaitUntilGone(HWND hWnd, DWORD timeoutMs = 10000);

// The top-level windows of one thread, visible or not, in the system's z-order.
std::vector<HWND> ThreadWindows(DWORD threadId);

// The child windows of the dialog in child-window order, which is the template's order.
std::vector<HWND> ChildWindows(HWND hDlg);
