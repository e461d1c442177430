// ThreadWindow: finding a window that another thread of this test program shows, for in-process
// tests whose dialog runs modally on the test's own thread while a second thread works it.
#pragma once

#include <windows.h>

#include <string>

// The thread's visible top-level window with this caption right now, or null.
HWND FindThreadWindow(DWORD threadId, const std::wstring& caption);
// The same once there is one within the bound; else null.
HWND WaitForThreadWindow(DWORD threadId, const std::wstring& caption);
