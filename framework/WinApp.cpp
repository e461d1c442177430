// CWinApp: registration, the names derived from the executable, and the exit processing.
#include "WinApp.h"

#include <cwchar>

#include "ModuleState.h"

extern CWinApp* afxCurrentWinApp;

namespace {

// The application-title string that names the application when the resources have one.
constexpr UINT AFX_IDS_APP_TITLE = 0xE000;

} // namespace

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCWSTR lpszAppName)
{
    if (lpszAppName != nullptr)
        m_strAppName = lpszAppName;
    afxCurrentWinApp = this;
}

CWinApp::~CWinApp()
{
    if (afxCurrentWinApp == this)
        afxCurrentWinApp = nullptr;
}

wchar_t* CWinApp::GetExecutablePathStem(wchar_t (&szPath)[MAX_PATH]) const
{
    DWORD nLength = ::GetModuleFileNameW(m_hInstance, szPath, MAX_PATH);
    if (nLength == 0 || nLength >= MAX_PATH)
        return nullptr;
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
    m_strHelpFilePath.Format(L"%s.HLP", szPath);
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
    if (HINSTANCE hLangDLL = LoadAppLangResourceDLL()) {
        m_hLangResourceDLL = hLangDLL;
        AfxSetResourceHandle(hLangDLL);
    }
    return TRUE;
}

int CWinApp::ExitInstance()
{
    if (m_hLangResourceDLL != nullptr) {
        AfxSetResourceHandle(m_hInstance);
        ::FreeLibrary(m_hLangResourceDLL);
        m_hLangResourceDLL = nullptr;
    }
    return CWinThread::ExitInstance();
}

void CWinApp::SetRegistryKey(LPCWSTR lpszRegistryKey)
{
    m_strRegistryKey = lpszRegistryKey;
    m_strProfileName = m_strAppName;
}
