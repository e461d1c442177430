// The module's framework state: the module that resources come from, and its control containment.
#pragma once

#include <windows.h>

class COccManager;

// The module that dialog templates, strings and icons are loaded from: the executable, or the
// language resource library the start-up loaded in its place.
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE hInstResource);
// The module to load string nID from.
HINSTANCE AfxFindStringResourceHandle(UINT nID);

// Makes the default control-container manager current, so that dialogs may host ActiveX
// controls. This framework hosts none, so there is nothing for the manager to do.
void AfxEnableControlContainer(COccManager* pOccManager = nullptr);
