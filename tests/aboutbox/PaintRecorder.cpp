// The recorder's hooks: each notes the call and, but for a refused paint, a message box and the
// sizes it was told to answer, passes it on to Windows.
#include "PaintRecorder.h"

namespace {

// The hooks are plain functions and reach the recorder only through this pointer, so one recorder
// is alive at a time; the constructor sets it and the destructor clears it.
PaintRecorder* activeRecorder = nullptr;

// The "?" fallback covers a value outside the enumeration.
const char* KindName(PaintCall::Kind kind)
{
    switch (kind) {
    case PaintCall::BeginPaint:
        return "BeginPaint";
    case PaintCall::EraseIconBackground:
        return "EraseIconBackground";
    case PaintCall::DrawIcon:
        return "DrawIcon";
    case PaintCall::EndPaint:
        return "EndPaint";
    case PaintCall::ValidateWholeWindow:
        return "ValidateWholeWindow";
    case PaintCall::ValidatePart:
        return "ValidatePart";
    case PaintCall::MessageBox:
        return "MessageBox";
    }
    return "?";
}

} // namespace

// Painting calls are caught by patching the process's imports from user32.dll; WM_ICONERASEBKGND
// is a sent message rather than a call, so a WH_CALLWNDPROC hook on this thread catches it
// instead.
PaintRecorder::PaintRecorder(HWND hWnd)
    : m_hWnd(hWnd)
    , m_beginPaint(
          std::make_unique<ScopedImportHook>("user32.dll", "BeginPaint", reinterpret_cast<void*>(&OnBeginPaint)))
    , m_endPaint(std::make_unique<ScopedImportHook>("user32.dll", "EndPaint", reinterpret_cast<void*>(&OnEndPaint)))
    , m_drawIcon(std::make_unique<ScopedImportHook>("user32.dll", "DrawIcon", reinterpret_cast<void*>(&OnDrawIcon)))
    , m_validateRect(
          std::make_unique<ScopedImportHook>("user32.dll", "ValidateRect", reinterpret_cast<void*>(&OnValidateRect)))
    , m_messageBox(
          std::make_unique<ScopedImportHook>("user32.dll", "MessageBoxW", reinterpret_cast<void*>(&OnMessageBox)))
    , m_getSystemMetrics(std::make_unique<ScopedImportHook>(
          "user32.dll", "GetSystemMetrics", reinterpret_cast<void*>(&OnGetSystemMetrics)))
    , m_getClientRect(
          std::make_unique<ScopedImportHook>("user32.dll", "GetClientRect", reinterpret_cast<void*>(&OnGetClientRect)))
    , m_hSentMessageHook(SetWindowsHookExW(WH_CALLWNDPROC, &OnSentMessage, nullptr, GetCurrentThreadId()))
{
    activeRecorder = this;
}

PaintRecorder::~PaintRecorder()
{
    // The message hook is removed only if it was installed; the import hooks are undone by their
    // unique_ptr members after this body runs.
    if (m_hSentMessageHook != nullptr)
        UnhookWindowsHookEx(m_hSentMessageHook);
    activeRecorder = nullptr;
}

bool PaintRecorder::Installed() const
{
    // A false result means at least one call would go unnoticed or reach Windows unaltered, so
    // tests assert on it before relying on the record.
    return m_beginPaint->Installed() && m_endPaint->Installed() && m_drawIcon->Installed()
        && m_validateRect->Installed() && m_messageBox->Installed() && m_getSystemMetrics->Installed()
        && m_getClientRect->Installed() && m_hSentMessageHook != nullptr;
}

std::string PaintRecorder::Sequence() const
{
    // The names are joined with single spaces, such as "BeginPaint EndPaint"; with no calls the
    // result is empty.
    std::string sequence;
    for (const PaintCall& call : m_calls)
        sequence += (sequence.empty() ? "" : " ") + std::string(KindName(call.kind));
    return sequence;
}

HDC WINAPI PaintRecorder::OnBeginPaint(HWND hWnd, PAINTSTRUCT* pPaint)
{
    PaintRecorder& self = *activeRecorder;
    HDC hdc = nullptr;
    // When contexts are refused, Windows' BeginPaint is never called, so the returned context is
    // null and the update region stays until the code under test validates it.
    if (!self.m_refuseDeviceContexts)
        hdc = reinterpret_cast<decltype(&::BeginPaint)>(self.m_beginPaint->Original())(hWnd, pPaint);
    // Only calls for the recorded window are noted; calls for other windows are still passed on.
    if (hWnd == self.m_hWnd)
        self.m_calls.push_back({ PaintCall::BeginPaint, hdc, {}, nullptr });
    return hdc;
}

BOOL WINAPI PaintRecorder::OnEndPaint(HWND hWnd, const PAINTSTRUCT* pPaint)
{
    PaintRecorder& self = *activeRecorder;
    // The context is taken from the PAINTSTRUCT, since EndPaint has no separate context parameter.
    if (hWnd == self.m_hWnd)
        self.m_calls.push_back({ PaintCall::EndPaint, pPaint->hdc, {}, nullptr });
    return reinterpret_cast<decltype(&::EndPaint)>(self.m_endPaint->Original())(hWnd, pPaint);
}

BOOL WINAPI PaintRecorder::OnDrawIcon(HDC hdc, int x, int y, HICON hIcon)
{
    PaintRecorder& self = *activeRecorder;
    // DrawIcon takes no window, so every call is noted whatever its context; tests tie it to the
    // paint by comparing contexts.
    self.m_calls.push_back({ PaintCall::DrawIcon, hdc, { x, y }, hIcon });
    return reinterpret_cast<decltype(&::DrawIcon)>(self.m_drawIcon->Original())(hdc, x, y, hIcon);
}

BOOL WINAPI PaintRecorder::OnValidateRect(HWND hWnd, const RECT* pRect)
{
    PaintRecorder& self = *activeRecorder;
    if (hWnd == self.m_hWnd)
        self.m_calls.push_back(
            { pRect == nullptr ? PaintCall::ValidateWholeWindow : PaintCall::ValidatePart, nullptr, {}, nullptr });
    return reinterpret_cast<decltype(&::ValidateRect)>(self.m_validateRect->Original())(hWnd, pRect);
}

int WINAPI PaintRecorder::OnMessageBox(HWND, LPCWSTR, LPCWSTR, UINT)
{
    // Noted instead of shown: a box would wait for a user.
    activeRecorder->m_calls.push_back({ PaintCall::MessageBox, nullptr, {}, nullptr });
    // The caller sees IDOK, as if the user had pressed OK, and Windows is never asked to show
    // anything.
    return IDOK;
}

LRESULT CALLBACK PaintRecorder::OnSentMessage(int nCode, WPARAM wParam, LPARAM lParam)
{
    auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
    PaintRecorder* self = activeRecorder;
    // Only WM_ICONERASEBKGND sent to the recorded window is noted; its wParam is the context the
    // erase uses, and every message is passed on.
    if (nCode == HC_ACTION && self != nullptr && message->hwnd == self->m_hWnd && message->message == WM_ICONERASEBKGND)
        self->m_calls.push_back(
            { PaintCall::EraseIconBackground, reinterpret_cast<HDC>(message->wParam), {}, nullptr });
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

int WINAPI PaintRecorder::OnGetSystemMetrics(int index)
{
    PaintRecorder& self = *activeRecorder;
    // Once sizes are set, only the two icon metrics are answered; with {32, 48}, SM_CXICON gives
    // 32 and SM_CYICON gives 48.
    if (self.m_iconSize && index == SM_CXICON)
        return self.m_iconSize->cx;
    if (self.m_iconSize && index == SM_CYICON)
        return self.m_iconSize->cy;
    return reinterpret_cast<decltype(&::GetSystemMetrics)>(self.m_getSystemMetrics->Original())(index);
}

BOOL WINAPI PaintRecorder::OnGetClientRect(HWND hWnd, RECT* pRect)
{
    PaintRecorder& self = *activeRecorder;
    // The set rectangle, such as {10, 20, 110, 80}, replaces the real client area only for the
    // recorded window.
    if (self.m_clientRect && hWnd == self.m_hWnd) {
        *pRect = *self.m_clientRect;
        return TRUE;
    }
    return reinterpret_cast<decltype(&::GetClientRect)>(self.m_getClientRect->Original())(hWnd, pRect);
}
