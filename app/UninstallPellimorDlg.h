// CUninstallPellimorDlg: the main dialog, whose button starts Pellimor's registered uninstaller.
#pragma once

#include "Afx.h"

class CUninstallPellimorDlg : public CDialog {
public:
    CUninstallPellimorDlg();

    // Where an icon of the given size is drawn to stand centred in the client rectangle; an odd
    // spare pixel goes to the left and top margins. Public as a seam for the tests, which check
    // the rule on client sizes that no minimised window has.
    static POINT IconPosition(const RECT& rcClient, int cxIcon, int cyIcon);

protected:
    BOOL OnInitDialog() override;

    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnClickedUninstall();

    // Shared icon of the resource module; Windows owns it, so it is never destroyed.
    HICON m_hIcon;

    DECLARE_MESSAGE_MAP()
};
