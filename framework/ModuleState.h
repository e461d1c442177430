// The module's framework state: its instance, the module resources come from, and the application.
#pragma once

#include <windows.h>

class CWinApp;
class CWinThread;
class CWnd;
class COccManager;

HINSTANCE AfxGetInstanceHandle();
// The module that dialog templates, strings and icons are loaded from: the executable, or the
// language resource library the start-up loaded in its place.
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE hInstResource);
// The module to load string nID from.
HINSTANCE AfxFindStringResourceHandle(UINT nID);

CWinApp* AfxGetApp();
CWinThread* AfxGetThread();
CWnd* AfxGetMainWnd();

// Makes the default control-container manager current, so that dialogs may host ActiveX
// controls. This framework hosts none, so there is nothing for the manager to do.
void AfxEnableControlContainer(COccManager* pOccManager = nullptr);

// Shows a message box owned by the main window's last active pop-up, with the application's name
// as caption; nIDHelp is the help context asked for while the box is open.
int AfxMessageBox(LPCWSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
