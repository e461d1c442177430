// What the user is told by the framework: its message boxes, and the report of an exception that
// left a message handler.
#include <cwchar>

#include "Exceptions.h"
#include "ModuleState.h"
#include "WinApp.h"
#include "Wnd.h"

namespace {

// The main window's last active pop-up owns the framework's message boxes.
HWND GetMessageBoxOwner()
{
    CWnd* pMainWnd = AfxGetMainWnd();
    if (pMainWnd == nullptr || pMainWnd->m_hWnd == nullptr)
        return nullptr;
    return ::GetLastActivePopup(::GetAncestor(pMainWnd->m_hWnd, GA_ROOT));
}

UINT WithDefaultIcon(UINT nType)
{
    if ((nType & MB_ICONMASK) != 0)
        return nType;
    switch (nType & MB_TYPEMASK) {
    case MB_OK:
    case MB_OKCANCEL:
        return nType | MB_ICONEXCLAMATION;
    case MB_YESNO:
    case MB_YESNOCANCEL:
        return nType | MB_ICONQUESTION;
    default:
        return nType;
    }
}

// A command from a menu or an accelerator carries no control window.
bool IsMenuOrAcceleratorCommand(const MSG* pMsg)
{
    return pMsg->message == WM_COMMAND && pMsg->lParam == 0;
}

} // namespace

int AfxMessageBox(LPCWSTR lpszText, UINT nType, UINT nIDHelp)
{
    if (CWinApp* pApp = AfxGetApp())
        return pApp->DoMessageBox(lpszText, nType, nIDHelp);
    return ::MessageBoxW(nullptr, lpszText, nullptr, WithDefaultIcon(nType));
}

LRESULT AfxProcessWndProcException(CException* e, const MSG* pMsg)
{
    CWinApp* pApp = AfxGetApp();
    LRESULT lResult = pApp != nullptr ? pApp->ProcessWndProcException(e, pMsg) : 0;
    e->Delete();
    return lResult;
}

int CWinApp::DoMessageBox(LPCWSTR lpszPrompt, UINT nType, UINT nIDPrompt)
{
    DWORD dwOldPromptContext = m_dwPromptContext;
    if (nIDPrompt != 0)
        m_dwPromptContext = HID_BASE_PROMPT + nIDPrompt;
    int nResult = ::MessageBoxW(GetMessageBoxOwner(), lpszPrompt, m_strAppName, WithDefaultIcon(nType));
    m_dwPromptContext = dwOldPromptContext;
    return nResult;
}

LRESULT CWinApp::ProcessWndProcException(CException* e, const MSG* pMsg)
{
    // A paint that failed is not asked for again, and is not worth a message.
    if (pMsg->message == WM_PAINT) {
        ::ValidateRect(pMsg->hwnd, nullptr);
        return 0;
    }
    if (dynamic_cast<CUserException*>(e) != nullptr)
        return 0;
    if (dynamic_cast<CMemoryException*>(e) != nullptr) {
        AfxMessageBox(L"Out of memory.", MB_ICONEXCLAMATION | MB_SYSTEMMODAL);
        return 0;
    }
    wchar_t szMessage[512];
    if (!e->GetErrorMessage(szMessage, _countof(szMessage)))
        wcscpy(szMessage, IsMenuOrAcceleratorCommand(pMsg) ? L"Command failed." : L"Internal application error.");
    AfxMessageBox(szMessage, MB_ICONSTOP);
    return 0;
}
