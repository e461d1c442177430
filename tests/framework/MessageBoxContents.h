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
};

// Reads the box through its child windows; works from any process.
MessageBoxContents ReadMessageBox(HWND hBox);

// Waits until the box's window is gone; FALSE when it is still there after the timeout.
bool WaitForMessageBoxClosed(HWND hBox, DWORD timeoutMs = 10000);
