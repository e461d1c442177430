// The help road: F1 becomes the application's ID_HELP command, which asks the focused dialog for
// its help context and hands that to Windows Help with the application's help file.
#include "Dialog.h"
#include "ModuleState.h"
#include "WinApp.h"

namespace {

constexpr UINT AFX_IDP_FAILED_TO_LAUNCH_HELP = 61703;

HWND GetParentOwner(HWND hWnd)
{
    if (::GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD)
        return ::GetParent(hWnd);
    return ::GetWindow(hWnd, GW_OWNER);
}

// Asks the window, then its parents and owners, for a help context; TRUE once one has answered.
bool AskForHelpContext(HWND hWnd)
{
    for (; hWnd != nullptr; hWnd = GetParentOwner(hWnd))
        if (::SendMessageW(hWnd, WM_COMMANDHELP, 0, 0))
            return true;
    return false;
}

} // namespace

BOOL CWnd::OnHelpInfo(HELPINFO*)
{
    if (!(GetStyle() & WS_CHILD)) {
        CWnd* pMainWnd = AfxGetMainWnd();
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
    if (AskForHelpContext(::GetCapture()) || AskForHelpContext(::GetFocus()))
        return;
    AskForHelpContext(::GetLastActivePopup(::GetAncestor(m_hWnd, GA_ROOT)));
}

void CWnd::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    CWinApp* pApp = AfxGetApp();
    HCURSOR hCursorBefore = ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
    BOOL bLaunched = ::WinHelpW(::GetAncestor(m_hWnd, GA_ROOT), pApp->m_strHelpFilePath, nCmd, dwData);
    ::SetCursor(hCursorBefore);
    if (!bLaunched)
        AfxMessageBox(L"Failed to launch help.", MB_OK, AFX_IDP_FAILED_TO_LAUNCH_HELP);
}

void CWinApp::OnHelp()
{
    if (m_dwPromptContext != 0) {
        WinHelpInternal(m_dwPromptContext);
        return;
    }
    if (CWnd* pMainWnd = AfxGetMainWnd())
        pMainWnd->OnHelp();
}

void CWinApp::WinHelpInternal(DWORD_PTR dwData, UINT nCmd)
{
    if (CWnd* pMainWnd = AfxGetMainWnd())
        pMainWnd->WinHelp(dwData, nCmd);
}

LRESULT CDialog::OnCommandHelp(WPARAM, LPARAM lParam)
{
    if (lParam == 0 && m_nIDHelp != 0)
        lParam = HID_BASE_RESOURCE + m_nIDHelp;
    if (lParam == 0)
        return FALSE;
    if (CWinApp* pApp = AfxGetApp())
        pApp->WinHelpInternal(lParam);
    return TRUE;
}

LRESULT CDialog::OnHelpHitTest(WPARAM, LPARAM)
{
    return m_nIDHelp != 0 ? HID_BASE_RESOURCE + m_nIDHelp : 0;
}
