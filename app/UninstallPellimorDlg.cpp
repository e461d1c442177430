// The main dialog: its system menu's About entry and its icons.
#include "UninstallPellimorDlg.h"

#include "resource.h"

static_assert((IDM_ABOUTBOX & 0xFFF0) == IDM_ABOUTBOX, "the low four bits of a system command are Windows' own");
static_assert(IDM_ABOUTBOX < 0xF000, "system commands from 0xF000 on are Windows' own");

BEGIN_MESSAGE_MAP(CUninstallPellimorDlg, CDialog)
END_MESSAGE_MAP()

CUninstallPellimorDlg::CUninstallPellimorDlg() : CDialog(IDD_UNINSTALLPELLIMOR_DIALOG, nullptr)
{
    m_hIcon = ::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDR_MAINFRAME));
}

BOOL CUninstallPellimorDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    if (CMenu* pSysMenu = GetSystemMenu(FALSE)) {
        CString strAboutMenu;
        strAboutMenu.LoadString(AfxFindStringResourceHandle(IDS_ABOUTBOX), IDS_ABOUTBOX);
        if (!strAboutMenu.IsEmpty()) {
            pSysMenu->AppendMenu(MF_SEPARATOR);
            pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu);
        }
    }

    // One icon serves as both the big and the small one.
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    return TRUE;  // Windows focuses the first tab stop, "Cancel"
}
