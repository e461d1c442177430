// The module's framework state and the accessors to it.
#include "ModuleState.h"

#include "WinApp.h"

namespace {

HINSTANCE hInstance = nullptr;
HINSTANCE hResourceHandle = nullptr;

} // namespace

// Set by the application object's constructor.
CWinApp* afxCurrentWinApp = nullptr;

HINSTANCE AfxGetInstanceHandle()
{
    return hInstance;
}

void AfxSetInstanceHandle(HINSTANCE hInst)
{
    hInstance = hInst;
}

HINSTANCE AfxGetResourceHandle()
{
    return hResourceHandle;
}

void AfxSetResourceHandle(HINSTANCE hInstResource)
{
    hResourceHandle = hInstResource;
}

HINSTANCE AfxFindStringResourceHandle(UINT)
{
    return AfxGetResourceHandle();
}

CWinApp* AfxGetApp()
{
    return afxCurrentWinApp;
}

CWinThread* AfxGetThread()
{
    return afxCurrentWinApp;
}

CWnd* AfxGetMainWnd()
{
    return afxCurrentWinApp != nullptr ? afxCurrentWinApp->m_pMainWnd : nullptr;
}

void AfxEnableControlContainer(COccManager*)
{
}
