// Looking through one thread's top-level windows for a visible one by its caption.
#include "ThreadWindow.h"

#include "ProgramRun.h"
#include "WaitUntil.h"

namespace {

struct CaptionSearch {
    const std::wstring* caption;
    HWND found;
};

BOOL CALLBACK MatchCaption(HWND hWnd, LPARAM lParam)
{
    auto* search = reinterpret_cast<CaptionSearch*>(lParam);
    if (!IsWindowVisible(hWnd) || WindowText(hWnd) != *search->caption)
        return TRUE;
    search->found = hWnd;
    return FALSE;
}

} // namespace

HWND FindThreadWindow(DWORD threadId, const std::wstring& caption)
{
    CaptionSearch search { &caption, nullptr };
    EnumThreadWindows(threadId, &MatchCaption, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WaitForThreadWindow(DWORD threadId, const std::wstring& caption)
{
    HWND hWnd = nullptr;
    WaitUntil([&] { return (hWnd = FindThreadWindow(threadId, caption)) != nullptr; });
    return hWnd;
}
