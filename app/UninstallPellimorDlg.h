// CUninstallPellimorDlg: the main dialog, whose button starts Pellimor's registered uninstaller.
#pragma once

#include "Afx.h"

class CUninstallPellimorDlg : public CDialog {
public:
    CUninstallPellimorDlg();

protected:
    BOOL OnInitDialog() override;

    // Shared icon of the resource module; Windows owns it, so it is never destroyed.
    HICON m_hIcon;

    DECLARE_MESSAGE_MAP()
};
