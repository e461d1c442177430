// A program of the test's own, started as a real process: its InitInstance lets a framework
// exception out while its dialog object lives, and the dialog's destructor creates the file that
// the command line names, so that the test can tell whether the object was destroyed.
#include "Afx.h"
#include "resource.h"

namespace {

class CMarkedDialog : public CDialog {
public:
    explicit CMarkedDialog(LPCWSTR pszMarkerPath)
        : CDialog(IDD_UNINSTALLPELLIMOR_DIALOG)
        , m_pszMarkerPath(pszMarkerPath)
    {
    }

    ~CMarkedDialog() override
    {
        HANDLE hMarker
            = ::CreateFileW(m_pszMarkerPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (hMarker != INVALID_HANDLE_VALUE)
            ::CloseHandle(hMarker);
    }

private:
    LPCWSTR m_pszMarkerPath;
};

// Runs the program's start-up as far as its main dialog, then fails where the dialog would run.
class CThrowingStartApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        CWinApp::InitInstance();
        CMarkedDialog dlg(m_lpCmdLine);
        m_pMainWnd = &dlg;
        AfxThrowMemoryException();
    }
};

CThrowingStartApp theApp;

} // namespace
