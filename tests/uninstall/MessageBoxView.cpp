// Reading a message box's static controls and pressing its OK button.
#include "MessageBoxView.h"

namespace {

constexpr DWORD CLOSE_TIMEOUT_MS = 10000;

BOOL CALLBACK ViewStatic(HWND hWnd, LPARAM lParam)
{
    auto* view = reinterpret_cast<MessageBoxView*>(lParam);
    wchar_t className[32] = L"";
    GetClassNameW(hWnd, className, 32);
    // Only Static controls are read; buttons and other controls are skipped.
    if (lstrcmpiW(className, L"Static") != 0)
        return TRUE;
    if ((GetWindowLongW(hWnd, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
        view->icon = reinterpret_cast<HICON>(SendMessageW(hWnd, STM_GETICON, 0, 0));
    } else {
        wchar_t text[512] = L"";
        GetWindowTextW(hWnd, text, 512);
        // The text of every non-icon static is appended in enumeration order, with no separator
        // between them.
        view->text += text;
    }
    return TRUE;
}

} // namespace

MessageBoxView ViewMessageBox(HWND hBox)
{
    MessageBoxView view;
    EnumChildWindows(hBox, &ViewStatic, reinterpret_cast<LPARAM>(&view));
    view.topmost = (GetWindowLongW(hBox, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    return view;
}

bool CloseMessageBox(HWND hBox)
{
    // BM_CLICK is posted, not sent, so the box's own thread handles it; the box is then polled
    // every 20 ms for up to 10 s.
    PostMessageW(GetDlgItem(hBox, IDOK), BM_CLICK, 0, 0);
    DWORD start = GetTickCount();
    while (IsWindow(hBox) && GetTickCount() - start < CLOSE_TIMEOUT_MS)
        Sleep(20);
    // True only once the box has been destroyed.
    return !IsWindow(hBox);
}
