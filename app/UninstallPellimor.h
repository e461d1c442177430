// CUninstallPellimorApp: the application object, whose start-up runs the main dialog.
#pragma once

#include "Afx.h"

class CUninstallPellimorApp : public CWinAppEx {
public:
    CUninstallPellimorApp();

    BOOL InitInstance() override;

    DECLARE_MESSAGE_MAP()
};

extern CUninstallPellimorApp theApp;
