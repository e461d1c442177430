// A program of the test's own, started as a real process: its main dialog, on the program's own
// template, fails in OnInitDialog after the framework's part of it, as the program's own dialog
// may when it builds its system menu.
#include "Afx.h"
#include "resource.h"

namespace {

class CThrowingInitDialog : public CDialog {
public:
    CThrowingInitDialog()
        : CDialog(IDD_UNINSTALLPELLIMOR_DIALOG)
    {
    }

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        AfxThrowResourceException();
    }
};

class CThrowingInitDialogApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        CWinApp::InitInstance();
        CThrowingInitDialog dlg;
        m_pMainWnd = &dlg;
        dlg.DoModal();
        m_pMainWnd = nullptr;
        return FALSE;
    }
};

CThrowingInitDialogApp theApp;

} // namespace
