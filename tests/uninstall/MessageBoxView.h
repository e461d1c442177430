// A message box as another thread of its process sees it: its text, its icon, whether it stays on
// top; and its OK button pressed to close it.
#pragma once

#include <windows.h>

#include <string>

struct MessageBoxView {
    std::wstring text;
    // The icon its picture shows; the system's icons are shared, so it compares with LoadIcon's.
    HICON icon = nullptr;
    bool topmost = false;
};

MessageBoxView ViewMessageBox(HWND hBox);
// Clicks its OK button and waits, within a bound, for the box to go; false when it stays.
bool CloseMessageBox(HWND hBox);
