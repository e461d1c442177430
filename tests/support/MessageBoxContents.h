// What a message box shows, read from its window: caption, text, buttons and standing.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct MessageBoxContents {
    std::wstring caption;
    std::wstring text;
    std::vector<std::wstring> buttons; // the button texts, in the box's order
    bool topmost = false;
    HWND owner = nullptr;
    // The icon its picture shows; the system's icons are shared, so it compares with LoadIcon's.
    // Only a thread of the box's own process gets an answer.
    HICON icon = nullptr;
};

// Reads the box through its child windows; works from any process, but for the icon.
MessageBoxContents ReadMessageBox(HWND hBox);

// Waits until the box's window is gone; FALSE when it is still there after the timeout.
bool WaitForMessageBoxClosed(HWND hBox, DWORD timeoutMs = 10000);

// Clicks the box's OK button and waits for the box to go; false when it stays.
bool CloseMessageBox(HWND hBox, DWORD timeoutMs = 10000);
