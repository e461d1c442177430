// The application object and its start-up: the whole run is the main dialog.
#include "UninstallPellimor.h"

#include "UninstallPellimorDlg.h"

BEGIN_MESSAGE_MAP(CUninstallPellimorApp, CWinApp)
ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

CUninstallPellimorApp::CUninstallPellimorApp()
    : CWinAppEx(TRUE)
{
}

CUninstallPellimorApp theApp;

BOOL CUninstallPellimorApp::InitInstance()
{
    // Registers the common controls' classes, for the version 6 the manifest asks for.
    INITCOMMONCONTROLSEX initControls;
    initControls.dwSize = sizeof(initControls);
    initControls.dwICC = ICC_WIN95_CLASSES;
    InitCommonControlsEx(&initControls);

    CWinApp::InitInstance();

    AfxEnableControlContainer();

    SetRegistryKey(L"Local AppWizard-Generated Applications");

    CUninstallPellimorDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();

    // Destroying the dialog's window clears the reference; a dialog that never opened did not.
    m_pMainWnd = nullptr;

    // The dialog has closed: end the program rather than start the framework's message loop.
    return FALSE;
}
