// CDialog: template lookup, creation, the modal run and the dialog's default handlers.
#include "Dialog.h"

#include <utility>

#include "Exceptions.h"
#include "ModuleState.h"
#include "PaintDC.h"
#include "WinApp.h"

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, &CDialog::OnOK)
ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
ON_MESSAGE(WM_INITDIALOG, &CDialog::HandleInitDialog)
ON_MESSAGE(WM_SETFONT, &CDialog::HandleSetFont)
ON_MESSAGE(WM_COMMANDHELP, &CDialog::OnCommandHelp)
ON_MESSAGE(WM_HELPHITTEST, &CDialog::OnHelpHitTest)
ON_WM_PAINT()
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDHelp(nIDTemplate)
    , m_lpszTemplateName(MAKEINTRESOURCEW(nIDTemplate))
    , m_pParentWnd(pParentWnd)
{
}

HWND CDialog::GetSafeOwner() const
{
    HWND hWnd = nullptr;
    if (m_pParentWnd != nullptr) {
        hWnd = m_pParentWnd->m_hWnd;
    } else if (CWnd* pMainWnd = AfxGetMainWnd()) {
        hWnd = pMainWnd->m_hWnd;
    }
    // A child window cannot own a dialog: its top-level ancestor does.
    while (hWnd != nullptr && (::GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD))
        hWnd = ::GetParent(hWnd);
    if (m_pParentWnd == nullptr && hWnd != nullptr)
        hWnd = ::GetLastActivePopup(hWnd);
    return hWnd;
}

INT_PTR CDialog::DoModal()
{
    HINSTANCE hInst = AfxGetResourceHandle();
    HRSRC hResource = ::FindResourceW(hInst, m_lpszTemplateName, RT_DIALOG);
    HGLOBAL hTemplate = hResource != nullptr ? ::LoadResource(hInst, hResource) : nullptr;
    auto lpTemplate = static_cast<LPCDLGTEMPLATEW>(hTemplate != nullptr ? ::LockResource(hTemplate) : nullptr);
    if (lpTemplate == nullptr)
        return -1;

    HWND hWndOwner = GetSafeOwner();
    BOOL bEnableOwner = FALSE;
    if (hWndOwner != nullptr && hWndOwner != ::GetDesktopWindow() && ::IsWindowEnabled(hWndOwner)) {
        ::EnableWindow(hWndOwner, FALSE);
        bEnableOwner = TRUE;
    }

    try {
        m_nModalResult = -1;
        m_bContinueModal = TRUE;
        HookWindowCreate();
        HWND hWnd = ::CreateDialogIndirectParamW(hInst, lpTemplate, hWndOwner, &DialogProc, 0);
        UnhookWindowCreate();
        if (hWnd != nullptr && ContinueModal())
            RunModalLoop(TRUE);
        if (m_hWnd != nullptr)
            ::SetWindowPos(
                m_hWnd, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    } catch (CException* e) {
        // Raised while the dialog was created or run, outside its handlers (whose exceptions
        // AfxWndProc reports): the dialog fails as one that cannot be shown does, unreported.
        UnhookWindowCreate();
        e->Delete();
        m_nModalResult = -1;
    }

    if (bEnableOwner)
        ::EnableWindow(hWndOwner, TRUE);
    if (hWndOwner != nullptr && ::GetActiveWindow() == m_hWnd)
        ::SetActiveWindow(hWndOwner);
    DestroyWindow();
    return m_nModalResult;
}

INT_PTR CALLBACK CDialog::DialogProc(HWND hWnd, UINT message, WPARAM, LPARAM)
{
    if (message != WM_INITDIALOG)
        return FALSE;
    // Only framework dialogs are created with this procedure.
    auto* pDialog = static_cast<CDialog*>(FromHandlePermanent(hWnd));
    if (pDialog == nullptr)
        return TRUE;
    // No exception may unwind through the dialog manager: this one is held, not reported, and
    // HandleInitDialog throws it on to AfxWndProc's catch once the dialog manager has returned.
    try {
        return pDialog->OnInitDialog();
    } catch (CException* e) {
        pDialog->m_pInitDialogException = e;
        return FALSE;
    }
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM)
{
    RECT rcBefore;
    ::GetWindowRect(m_hWnd, &rcBefore);
    LRESULT lResult = Default();

    // A hidden top-level dialog that its initialisation left where the template put it, with no
    // placement style of its own, is centred.
    RECT rcAfter;
    ::GetWindowRect(m_hWnd, &rcAfter);
    DWORD dwStyle = GetStyle();
    if (!(dwStyle & (WS_VISIBLE | WS_CHILD)) && !(dwStyle & (DS_CENTER | DS_CENTERMOUSE | DS_ABSALIGN))
        && ::EqualRect(&rcBefore, &rcAfter))
        CenterWindow();

    if (CException* e = std::exchange(m_pInitDialogException, nullptr))
        throw e;
    return lResult;
}

LRESULT CDialog::HandleSetFont(WPARAM, LPARAM)
{
    return Default();
}

BOOL CDialog::OnInitDialog()
{
    if (!UpdateData(FALSE)) {
        EndDialog(-1);
        return FALSE;
    }
    return TRUE;
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    // Only keyboard and mouse input goes through the dialog manager's navigation.
    bool bInput = (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST)
        || (pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST);
    return bInput && ::IsDialogMessageW(m_hWnd, pMsg);
}

BOOL CDialog::OnCmdMsg(UINT nID, int nCode)
{
    if (CWnd::OnCmdMsg(nID, nCode))
        return TRUE;
    // Commands of the application's range go on to the owner, then to the application.
    if (nCode != 0 || nID < 0x8000 || nID > 0xEFFF)
        return FALSE;
    if (CWnd* pOwner = FromHandlePermanent(::GetParent(m_hWnd)))
        if (pOwner->OnCmdMsg(nID, nCode))
            return TRUE;
    CWinApp* pApp = AfxGetApp();
    return pApp != nullptr && pApp->OnCmdMsg(nID, nCode);
}

void CDialog::DoDataExchange(CDataExchange*)
{
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx { bSaveAndValidate, this };
    try {
        DoDataExchange(&dx);
    } catch (CException* e) {
        // Only a failed validation stops here, unreported: it has already told the user. Any other
        // failure goes on to the handler's caller.
        if (dynamic_cast<CUserException*>(e) == nullptr)
            throw;
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::EndDialog(int nResult)
{
    if (ContinueModal())
        EndModalLoop(nResult);
    ::EndDialog(m_hWnd, nResult);
}

void CDialog::OnPaint()
{
    CPaintDC dc(this);
    Default();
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
