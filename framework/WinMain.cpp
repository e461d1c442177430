// The process entry: the framework's start-up, the application's InitInstance, and the exit
// processing whose result is the process's exit code.
#include <exception>

#include "ModuleState.h"
#include "WinApp.h"
#include "Wnd.h"

namespace {

BOOL AfxWinInit(HINSTANCE hInstance, LPWSTR lpCmdLine, int nCmdShow)
{
    ::SetErrorMode(::SetErrorMode(0) | SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    AfxSetResourceHandle(hInstance);
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return TRUE;
    pApp->m_hInstance = hInstance;
    pApp->m_lpCmdLine = lpCmdLine;
    pApp->m_nCmdShow = nCmdShow;
    return pApp->SetCurrentHandles();
}

void AfxWinTerm()
{
    CWnd::UnhookWindowCreate();
}

// The framework's entry. The whole run is InitInstance, whose modal dialog is the only message
// loop: the framework has none of its own, so whatever InitInstance returns, the exit processing
// follows, with whatever main window remains destroyed first.
int AfxWinMain(HINSTANCE hInstance, LPWSTR lpCmdLine, int nCmdShow)
{
    int nReturnCode = -1;
    CWinApp* pApp = AfxGetApp();
    if (AfxWinInit(hInstance, lpCmdLine, nCmdShow) && pApp != nullptr && pApp->InitApplication()) {
        pApp->InitInstance();
        if (pApp->m_pMainWnd != nullptr)
            pApp->m_pMainWnd->DestroyWindow();
        nReturnCode = pApp->ExitInstance();
    }
    AfxWinTerm();
    return nReturnCode;
}

} // namespace

extern "C" int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE, LPWSTR lpCmdLine, int nCmdShow)
{
    // Neither the program nor the framework's entry handles an exception that leaves
    // InitInstance. It is caught here, at the runtime's edge, only so that the stack unwinds and
    // the objects on it, the main dialog among them, are destroyed, which an exception that no
    // catch takes does not do; the run then ends as any uncaught exception ends it.
    try {
        return AfxWinMain(hInstance, lpCmdLine, nCmdShow);
    } catch (...) {
        std::terminate();
    }
}
