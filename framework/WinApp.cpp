// CWinApp: registration, the names derived from the executable, the language resource library,
// the exit processing, the framework's message box with its report of a handler's exception, and
// the help command.
#include "WinApp.h"

#include <cwchar>

#include "Exceptions.h"
#include "LanguageLibrary.h"
#include "ModuleState.h"
#include "Wnd.h"

namespace {

// Set by the application object's constructor.
CWinApp* pCurrentWinApp = nullptr;

// The application-title string that names the application when the resources have one.
constexpr UINT AFX_IDS_APP_TITLE = 0xE000;

// The main window's last active pop-up owns the framework's message boxes.
HWND GetMessageBoxOwner()
{
    CWnd* pMainWnd = AfxGetMainWnd();
    // No main window, or one whose window does not exist, gives the box no owner.
    if (pMainWnd == nullptr || pMainWnd->m_hWnd == nullptr)
        return nullptr;
    // GA_ROOT climbs to the top-level window, and GetLastActivePopup picks its most recently
    // active owned pop-up, or that window itself.
    return ::GetLastActivePopup(::GetAncestor(pMainWnd->m_hWnd, GA_ROOT));
}

UINT WithDefaultIcon(UINT nType)
{
    // A caller's own icon is kept; otherwise OK and OK/Cancel boxes get the exclamation icon and
    // Yes/No boxes the question icon, so MB_YESNO becomes MB_YESNO | MB_ICONQUESTION.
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

CWinApp* AfxGetApp()
{
    return pCurrentWinApp;
}

CWinThread* AfxGetThread()
{
    return pCurrentWinApp;
}

CWnd* AfxGetMainWnd()
{
    return pCurrentWinApp != nullptr ? pCurrentWinApp->m_pMainWnd : nullptr;
}

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCWSTR lpszAppName)
{
    if (lpszAppName != nullptr)
        m_strAppName = lpszAppName;
    // The last application object constructed becomes current; the destructor clears it only while
    // it is still this one.
    pCurrentWinApp = this;
}

CWinApp::~CWinApp()
{
    if (pCurrentWinApp == this)
        pCurrentWinApp = nullptr;
}

wchar_t* CWinApp::GetExecutablePathStem(wchar_t (&szPath)[MAX_PATH]) const
{
    DWORD nLength = ::GetModuleFileNameW(m_hInstance, szPath, MAX_PATH);
    // A return of 0 is failure, and MAX_PATH or more means the path was cut short; either way no
    // stem is given.
    if (nLength == 0 || nLength >= MAX_PATH)
        return nullptr;
    // The file name starts after the last backslash, and only its last dot is cut:
    // "C:\Tools\my.app.exe" leaves szPath as "C:\Tools\my.app" and returns "my.app".
    wchar_t* pszFileName = wcsrchr(szPath, L'\\');
    pszFileName = pszFileName != nullptr ? pszFileName + 1 : szPath;
    if (wchar_t* pszExtension = wcsrchr(pszFileName, L'.'))
        *pszExtension = L'\0';
    return pszFileName;
}

BOOL CWinApp::SetCurrentHandles()
{
    wchar_t szPath[MAX_PATH];
    wchar_t* pszFileName = GetExecutablePathStem(szPath);
    if (pszFileName == nullptr)
        return FALSE;

    m_strExeName = pszFileName;
    // szPath now lacks the extension, so the help path is the executable's path with .HLP in its
    // place.
    m_strHelpFilePath.Format(L"%s.HLP", szPath);
    // A name not given to the constructor comes from the resource module's title string, and
    // failing that from the executable's name.
    if (m_strAppName.IsEmpty() && !m_strAppName.LoadString(AfxGetResourceHandle(), AFX_IDS_APP_TITLE))
        m_strAppName = m_strExeName;
    m_strProfileName.Format(L"%s.INI", static_cast<LPCWSTR>(m_strExeName));
    return TRUE;
}

BOOL CWinApp::InitApplication()
{
    return TRUE;
}

BOOL CWinApp::InitInstance()
{
    wchar_t szPath[MAX_PATH];
    // Without a path there is nothing to look beside; start-up still goes on.
    if (GetExecutablePathStem(szPath) == nullptr)
        return TRUE;
    if (HINSTANCE hLangDLL = AfxLoadLanguageLibrary(szPath)) {
        m_hLangResourceDLL = hLangDLL;
        // From here resources load from the language library until ExitInstance puts the
        // executable back.
        AfxSetResourceHandle(hLangDLL);
    }
    return TRUE;
}

int CWinApp::ExitInstance()
{
    if (m_hLangResourceDLL != nullptr) {
        // The resource handle is moved back before the library is freed, so no later load uses the
        // unloaded module.
        AfxSetResourceHandle(m_hInstance);
        ::FreeLibrary(m_hLangResourceDLL);
        m_hLangResourceDLL = nullptr;
    }
    return CWinThread::ExitInstance();
}

void CWinApp::SetRegistryKey(LPCWSTR lpszRegistryKey)
{
    m_strRegistryKey = lpszRegistryKey;
    // This replaces the .INI name SetCurrentHandles set with the application's name.
    m_strProfileName = m_strAppName;
}

int CWinApp::DoMessageBox(LPCWSTR lpszPrompt, UINT nType, UINT nIDPrompt)
{
    // The outer context is saved and restored, so a box opened while another is open leaves the
    // outer box's help context in place on return; nIDPrompt 61703 gives 0x30000 + 61703.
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
    // User exceptions are dropped without a message.
    if (dynamic_cast<CUserException*>(e) != nullptr)
        return 0;
    if (dynamic_cast<CMemoryException*>(e) != nullptr) {
        // Out of memory gets a fixed text in a system-modal box, without asking the exception for
        // a message.
        DoMessageBox(L"Out of memory.", MB_ICONEXCLAMATION | MB_SYSTEMMODAL, 0);
        return 0;
    }
    wchar_t szMessage[512];
    // When the exception gives no message, the text depends on whether a menu or accelerator
    // command failed.
    if (!e->GetErrorMessage(szMessage, _countof(szMessage)))
        wcscpy(szMessage, IsMenuOrAcceleratorCommand(pMsg) ? L"Command failed." : L"Internal application error.");
    DoMessageBox(szMessage, MB_ICONSTOP, 0);
    return 0;
}

void CWinApp::OnHelp()
{
    // While a framework message box is open, its prompt's context is shown; otherwise the main
    // window asks the capture and focus chains for one.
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
