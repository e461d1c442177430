// The process entry: the framework's start-up, the application's InitInstance, and the exit
// processing whose result is the process's exit code.
#include "ModuleState.h"
#include "WinApp.h"
#include "Wnd.h"

void AfxSetInstanceHandle(HINSTANCE hInst);

BOOL AfxWinInit(HINSTANCE hInstance, HINSTANCE, LPWSTR lpCmdLine, int nCmdShow)
{
    ::SetErrorMode(::SetErrorMode(0) | SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    AfxSetInstanceHandle(hInstance);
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

int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPWSTR lpCmdLine, int nCmdShow)
{
    int nReturnCode = -1;
    CWinApp* pApp = AfxGetApp();
    if (AfxWinInit(hInstance, hPrevInstance, lpCmdLine, nCmdShow) && pApp != nullptr && pApp->InitApplication()) {
        if (pApp->InitInstance()) {
            nReturnCode = pApp->Run();
        } else {
            // No message loop of the framework's own: end with whatever window remains.
            if (pApp->m_pMainWnd != nullptr)
                pApp->m_pMainWnd->DestroyWindow();
            nReturnCode = pApp->ExitInstance();
        }
    }
    AfxWinTerm();
    return nReturnCode;
}

extern "C" int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPWSTR lpCmdLine, int nCmdShow)
{
    return AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}
