// Message routing for framework windows: subclassing at creation, map dispatch, Default, the help
// road, and the one place where exceptions that leave a message handler are caught.
#include "Wnd.h"

#include <map>

#include "Exceptions.h"
#include "Menu.h"
#include "WinApp.h"

namespace {

// Each attached window handle maps to its CWnd: Attach adds it, Detach removes it, and AfxWndProc
// routes only windows found here.
std::map<HWND, CWnd*> permanentMap;

// The message being handled, for Default(); saved and restored around nested sends.
MSG lastSentMessage;

// The caret's blink timer: a queue that is never idle still shows a hidden dialog on it.
constexpr UINT WM_SYSTIMER = 0x0118;

// The object whose window the next creation on this thread makes; CbtFilterHook takes and clears
// it, so only the first window created after HookWindowCreate is attached, not its controls.
CWnd* pWndInit = nullptr;
// Installed once per run and removed only by UnhookWindowCreate, while pWndInit is set anew for
// each creation.
HHOOK hHookCbt = nullptr;

constexpr UINT AFX_IDP_FAILED_TO_LAUNCH_HELP = 61703;

HWND GetParentOwner(HWND hWnd)
{
    // A child's next window up is its parent; a top-level window's is its owner.
    if (::GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD)
        return ::GetParent(hWnd);
    return ::GetWindow(hWnd, GW_OWNER);
}

// Asks the window, then its parents and owners, for a help context; TRUE once one has answered.
bool AskForHelpContext(HWND hWnd)
{
    // The walk ends at a null handle, past a top-level window with no owner; a nonzero
    // WM_COMMANDHELP result stops it.
    for (; hWnd != nullptr; hWnd = GetParentOwner(hWnd))
        if (::SendMessageW(hWnd, WM_COMMANDHELP, 0, 0))
            return true;
    return false;
}

} // namespace

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
ON_WM_HELPINFO()
ON_WM_NCDESTROY()
END_MESSAGE_MAP()

CWnd::~CWnd()
{
    // Destroying the window sends WM_NCDESTROY, whose handler detaches it while the object still
    // exists.
    if (m_hWnd != nullptr)
        DestroyWindow();
}

CWnd* PASCAL CWnd::FromHandlePermanent(HWND hWnd)
{
    auto found = permanentMap.find(hWnd);
    return found != permanentMap.end() ? found->second : nullptr;
}

void CWnd::Attach(HWND hWnd)
{
    // m_hWnd is set only once the map holds the window, so a failed insertion leaves the object
    // unattached.
    AfxTranslateBadAlloc([this, hWnd] { permanentMap[hWnd] = this; });
    m_hWnd = hWnd;
}

void CWnd::Detach()
{
    if (m_hWnd != nullptr)
        permanentMap.erase(m_hWnd);
    m_hWnd = nullptr;
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert) const
{
    return CMenu::FromHandle(::GetSystemMenu(m_hWnd, bRevert));
}

BOOL CWnd::DestroyWindow()
{
    return m_hWnd != nullptr && ::DestroyWindow(m_hWnd);
}

void CWnd::CenterWindow()
{
    HWND hWndCenter = ::GetWindow(m_hWnd, GW_OWNER);
    // The owner is the centring target only while visible and not minimized; otherwise the window
    // centres on the work area.
    if (hWndCenter != nullptr && (!::IsWindowVisible(hWndCenter) || ::IsIconic(hWndCenter)))
        hWndCenter = nullptr;

    HWND hWndMonitor = hWndCenter;
    if (hWndMonitor == nullptr) {
        CWnd* pMainWnd = AfxGetMainWnd();
        // With no owner to go by, the monitor is the main window's, else this window's own.
        hWndMonitor = pMainWnd != nullptr && pMainWnd->m_hWnd != nullptr ? pMainWnd->m_hWnd : m_hWnd;
    }
    MONITORINFO monitor {};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoW(::MonitorFromWindow(hWndMonitor, MONITOR_DEFAULTTONEAREST), &monitor);
    // The work area leaves out the taskbar and bounds the result.
    const RECT& rcArea = monitor.rcWork;

    RECT rcCenter = rcArea;
    if (hWndCenter != nullptr)
        ::GetWindowRect(hWndCenter, &rcCenter);

    RECT rcDlg;
    ::GetWindowRect(m_hWnd, &rcDlg);
    int width = rcDlg.right - rcDlg.left;
    int height = rcDlg.bottom - rcDlg.top;
    // A work area from 0 to 1920 and a 400-pixel-wide window give x = 960 - 200 = 760.
    int x = (rcCenter.left + rcCenter.right) / 2 - width / 2;
    int y = (rcCenter.top + rcCenter.bottom) / 2 - height / 2;
    // The right and bottom clamps come first, so a window larger than the area ends with its left
    // and top edges on the area's.
    if (x + width > rcArea.right)
        x = rcArea.right - width;
    if (x < rcArea.left)
        x = rcArea.left;
    if (y + height > rcArea.bottom)
        y = rcArea.bottom - height;
    if (y < rcArea.top)
        y = rcArea.top;
    ::SetWindowPos(m_hWnd, nullptr, x, y, -1, -1, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

LRESULT CALLBACK CWnd::AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = FromHandlePermanent(hWnd);
    // Windows the framework does not track get the system's default handling.
    if (pWnd == nullptr)
        return ::DefWindowProcW(hWnd, message, wParam, lParam);

    // Restoring lastSentMessage afterwards keeps Default() right for an outer handler after its
    // handler sends a message that comes back through here.
    MSG previous = lastSentMessage;
    lastSentMessage = MSG { hWnd, message, wParam, lParam, 0, {} };
    LRESULT lResult = 0;
    try {
        lResult = pWnd->WindowProc(message, wParam, lParam);
    } catch (CException* e) {
        // Every handler's exception ends here, where the application reports it as it says; the
        // message counts as handled and the window stays.
        CWinApp* pApp = AfxGetApp();
        // Without an application object the message's result is 0.
        lResult = pApp != nullptr ? pApp->ProcessWndProcException(e, &lastSentMessage) : 0;
        // The exception is deleted only after ProcessWndProcException has read it.
        e->Delete();
    }
    lastSentMessage = previous;
    return lResult;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    // Messages the map does not handle fall to the window's previous procedure or the system
    // default.
    if (!OnWndMsg(message, wParam, lParam, &lResult))
        lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
        // Commands go through command routing; an unhandled one returns FALSE and reaches
        // DefWindowProc.
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 0;
        return TRUE;
    }

    // Non-command messages are matched with code and id 0, as their map entries store them.
    const AFX_MSGMAP_ENTRY* pEntry = FindMessageEntry(message, 0, 0);
    if (pEntry == nullptr)
        return FALSE;

    LRESULT lResult = 0;
    // Each signature casts the stored pointer back to the type the entry was made with; void
    // handlers leave the result 0, and HCURSOR and BOOL results are widened into the LRESULT.
    switch (pEntry->nSig) {
    case AfxSig_vv:
        (this->*reinterpret_cast<void (CWnd::*)()>(pEntry->pfn))();
        break;
    case AfxSig_vwl:
        (this->*reinterpret_cast<void (CWnd::*)(UINT, LPARAM)>(pEntry->pfn))(static_cast<UINT>(wParam), lParam);
        break;
    case AfxSig_hv:
        lResult = reinterpret_cast<LRESULT>((this->*reinterpret_cast<HCURSOR (CWnd::*)()>(pEntry->pfn))());
        break;
    case AfxSig_bHELPINFO:
        lResult
            = (this->*reinterpret_cast<BOOL (CWnd::*)(HELPINFO*)>(pEntry->pfn))(reinterpret_cast<HELPINFO*>(lParam));
        break;
    case AfxSig_lwl:
        lResult = (this->*reinterpret_cast<LRESULT (CWnd::*)(WPARAM, LPARAM)>(pEntry->pfn))(wParam, lParam);
        break;
    default:
        // An entry with an unknown signature counts as not handled.
        return FALSE;
    }
    *pResult = lResult;
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT nID = LOWORD(wParam);
    int nCode = HIWORD(wParam);
    // Accelerators arrive with code 1 and are routed like menu commands.
    if (nCode == 1 && lParam == 0)
        nCode = 0;
    // ON_COMMAND entries store code 0, which is why an accelerator's code 1 is turned to 0 above.
    return OnCmdMsg(nID, nCode);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A window subclassed at creation passes unhandled messages to the procedure it had before.
    if (m_pfnSuper != nullptr)
        return ::CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    // Meaningful only while AfxWndProc is handling a message; it passes on that message's own
    // parameters, whatever the handler received.
    return DefWindowProc(lastSentMessage.message, lastSentMessage.wParam, lastSentMessage.lParam);
}

void CWnd::OnSysCommand(UINT, LPARAM)
{
    Default();
}

BOOL CWnd::OnHelpInfo(HELPINFO*)
{
    // A top-level window turns F1 into the ID_HELP command on the main window unless Shift, Ctrl
    // or Alt is held; child windows and modified presses get the default handling.
    if (!(GetStyle() & WS_CHILD)) {
        CWnd* pMainWnd = AfxGetMainWnd();
        // A negative GetKeyState means the key is down.
        bool bModifierHeld = ::GetKeyState(VK_SHIFT) < 0 || ::GetKeyState(VK_CONTROL) < 0 || ::GetKeyState(VK_MENU) < 0;
        if (pMainWnd != nullptr && !bModifierHeld) {
            pMainWnd->SendMessage(WM_COMMAND, ID_HELP);
            return TRUE;
        }
    }
    return static_cast<BOOL>(Default());
}

void CWnd::OnHelp()
{
    // Capture first, then focus, then the root's last active pop-up: the first chain that answers
    // ends the search.
    if (AskForHelpContext(::GetCapture()) || AskForHelpContext(::GetFocus()))
        return;
    AskForHelpContext(::GetLastActivePopup(::GetAncestor(m_hWnd, GA_ROOT)));
}

void CWnd::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    CWinApp* pApp = AfxGetApp();
    // The wait cursor stands only while WinHelpW runs; the previous one is put back whatever the
    // outcome.
    HCURSOR hCursorBefore = ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
    BOOL bLaunched = ::WinHelpW(::GetAncestor(m_hWnd, GA_ROOT), pApp->m_strHelpFilePath, nCmd, dwData);
    ::SetCursor(hCursorBefore);
    if (!bLaunched)
        pApp->DoMessageBox(L"Failed to launch help.", MB_OK, AFX_IDP_FAILED_TO_LAUNCH_HELP);
}

void CWnd::OnNcDestroy()
{
    // The main window's end is the application's end: post the quit message and forget the window.
    CWinThread* pThread = AfxGetThread();
    // Only the thread's main window posts the quit message, with exit code 0.
    if (pThread != nullptr && pThread->m_pMainWnd == this) {
        ::PostQuitMessage(0);
        pThread->m_pMainWnd = nullptr;
    }
    // Default runs while the window is still subclassed and attached; then the original procedure
    // is put back and Detach removes the handle from the map.
    Default();
    ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    Detach();
}

void CWnd::HookWindowCreate()
{
    // pWndInit must be set before the window is created; the hook is installed only when none is.
    pWndInit = this;
    if (hHookCbt == nullptr)
        hHookCbt = ::SetWindowsHookExW(WH_CBT, &CbtFilterHook, nullptr, ::GetCurrentThreadId());
}

void CWnd::UnhookWindowCreate()
{
    if (hHookCbt != nullptr)
        ::UnhookWindowsHookEx(hHookCbt);
    hHookCbt = nullptr;
    pWndInit = nullptr;
}

LRESULT CALLBACK CWnd::CbtFilterHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    // Only a creation that follows HookWindowCreate is taken; every other hook event passes on.
    if (nCode != HCBT_CREATEWND || pWndInit == nullptr)
        return ::CallNextHookEx(hHookCbt, nCode, wParam, lParam);

    CWnd* pWnd = pWndInit;
    // Cleared at once, so windows created later, such as the dialog's controls, are not attached
    // to this object.
    pWndInit = nullptr;
    HWND hWnd = reinterpret_cast<HWND>(wParam);
    // No exception may unwind through the system's window creation. A window the framework cannot
    // track is refused instead: its creator sees the creation fail, and nothing is reported.
    try {
        pWnd->Attach(hWnd);
    } catch (CException* e) {
        e->Delete();
        // A nonzero return from an HCBT_CREATEWND hook makes the system refuse the creation.
        return 1;
    }
    // The window's previous procedure is kept for DefWindowProc and put back by OnNcDestroy.
    pWnd->m_pfnSuper
        = reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    return ::CallNextHookEx(hHookCbt, nCode, wParam, lParam);
}

int CWnd::RunModalLoop(BOOL bShowOnIdle)
{
    CWinThread* pThread = AfxGetThread();
    // Messages are read into the thread's m_msgCur, whose wParam ExitInstance returns.
    MSG& msg = pThread->m_msgCur;
    // Only a window still hidden waits to be shown; a visible one never takes the show branch.
    BOOL bShowIdle = bShowOnIdle && !(GetStyle() & WS_VISIBLE);
    auto showNow = [&] {
        ::ShowWindow(m_hWnd, SW_SHOWNORMAL);
        ::UpdateWindow(m_hWnd);
        bShowIdle = FALSE;
    };

    while (ContinueModal()) {
        // A dialog created hidden is shown once its queue first runs dry.
        if (bShowIdle && !::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE))
            showNow();
        BOOL bRet = ::GetMessageW(&msg, nullptr, 0, 0);
        // GetMessageW returns 0 for WM_QUIT, whose wParam is the exit code posted again; this
        // loop's result is then -1.
        if (bRet == 0) {
            // WM_QUIT belongs to an outer loop: hand it on and leave this one.
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            EndModalLoop(-1);
            break;
        }
        // -1 is an error from GetMessageW; it is skipped and the loop goes on.
        if (bRet == -1)
            continue;
        // A queue that never runs dry would never show the window, so the caret timer or a system
        // key press shows it too.
        if (bShowIdle && (msg.message == WM_SYSTIMER || msg.message == WM_SYSKEYDOWN))
            showNow();
        // A message a framework window or its ancestors take is neither translated nor dispatched.
        if (!pThread->PreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
    return m_nModalResult;
}

void CWnd::EndModalLoop(int nResult)
{
    m_nModalResult = nResult;
    // Takes effect when the loop next checks ContinueModal, after the message being handled has
    // been dispatched.
    m_bContinueModal = FALSE;
}
