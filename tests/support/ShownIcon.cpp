// Naming the system icon that a window's icon static shows, by comparing handles in-process.
#include "ShownIcon.h"

#include "WindowClass.h"

namespace {

BOOL CALLBACK FindIconStatic(HWND hChild, LPARAM lParam)
{
    if (!IsWindowOfClass(hChild, L"Static") || (GetWindowLongW(hChild, GWL_STYLE) & SS_TYPEMASK) != SS_ICON)
        return TRUE;
    *reinterpret_cast<HWND*>(lParam) = hChild;
    return FALSE;
}

} // namespace

std::string ShownSystemIcon(HWND hWnd)
{
    HWND hIconStatic = nullptr;
    EnumChildWindows(hWnd, &FindIconStatic, reinterpret_cast<LPARAM>(&hIconStatic));
    HICON hIcon
        = hIconStatic != nullptr ? reinterpret_cast<HICON>(SendMessageW(hIconStatic, STM_GETICON, 0, 0)) : nullptr;
    if (hIcon == nullptr)
        return "";
    // The system's icons are shared: every load in a process gives the same handle.
    const struct {
        LPCWSTR id;
        const char* name;
    } systemIcons[] = { { IDI_HAND, "hand" }, { IDI_QUESTION, "question" }, { IDI_EXCLAMATION, "exclamation" },
        { IDI_ASTERISK, "asterisk" } };
    for (const auto& icon : systemIcons)
        if (LoadIconW(nullptr, icon.id) == hIcon)
            return icon.name;
    return "other";
}
