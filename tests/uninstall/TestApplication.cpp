// The in-process tests' own application object: the framework's message boxes, the report of
// an exception that left a handler among them, need an application to show them.
#include "Afx.h"

CWinApp testApplication(L"UninstallPellimor");
