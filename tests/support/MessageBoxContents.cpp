// Reading a message box from its controls: the static that is not an icon holds the text.
#include "MessageBoxContents.h"

#include "ProgramRun.h"
#include "WindowClass.h"
#include "WindowState.h"

namespace {

// This is called for each child in turn, so button texts are added in enumeration order; returning
// TRUE keeps the enumeration going.
BOOL CALLBACK ReadControl(HWND hChild, LPARAM lParam)
{
    auto* contents = reinterpret_cast<MessageBoxContents*>(lParam);
    LONG style = GetWindowLongW(hChild, GWL_STYLE);
    // A static with the icon style is taken as the picture, and every other static adds its text,
    // so several text statics are joined with nothing between them.
    if (IsWindowOfClass(hChild, L"Button"))
        contents->buttons.push_back(WindowText(hChild));
    else if (IsWindowOfClass(hChild, L"Static") && (style & SS_TYPEMASK) == SS_ICON)
        contents->icon = reinterpret_cast<HICON>(SendMessageW(hChild, STM_GETICON, 0, 0));
    else if (IsWindowOfClass(hChild, L"Static"))
        contents->text += WindowText(hChild);
    return TRUE;
}

} // namespace

MessageBoxContents ReadMessageBox(HWND hBox)
{
    MessageBoxContents contents;
    contents.caption = WindowText(hBox);
    EnumChildWindows(hBox, &ReadControl, reinterpret_cast<LPARAM>(&contents));
    contents.topmost = (GetWindowLongW(hBox, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    contents.owner = GetWindow(hBox, GW_OWNER);
    return contents;
}

bool WaitForMessageBoxClosed(HWND hBox, DWORD timeoutMs)
{
    return WaitUntilGone(hBox, timeoutMs);
}

bool CloseMessageBox(HWND hBox, DWORD timeoutMs)
{
    // The click is posted, so the box's own thread handles it; the wait then tells whether the box
    // actually went.
    PostMessageW(GetDlgItem(hBox, IDOK), BM_CLICK, 0, 0);
    return WaitForMessageBoxClosed(hBox, timeoutMs);
}
