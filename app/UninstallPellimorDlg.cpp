// The main dialog: the uninstall button, the About entry of the system menu, and the icon.
#include "UninstallPellimorDlg.h"

#include <cwchar>

#include "AboutDlg.h"
#include "UninstallStringReader.h"
#include "resource.h"

static_assert((IDM_ABOUTBOX & 0xFFF0) == IDM_ABOUTBOX, "the low four bits of a system command are Windows' own");
static_assert(IDM_ABOUTBOX < 0xF000, "system commands from 0xF000 on are Windows' own");

BEGIN_MESSAGE_MAP(CUninstallPellimorDlg, CDialog)
ON_WM_SYSCOMMAND()
ON_WM_PAINT()
ON_WM_QUERYDRAGICON()
ON_BN_CLICKED(IDC_UNINSTALL, &CUninstallPellimorDlg::OnClickedUninstall)
END_MESSAGE_MAP()

namespace {

// Pellimor's installer registers its uninstaller under the product word followed by "_is1".
const char PRODUCT_NAME[] = "Pellimor";
const wchar_t KEY_PATH_FORMAT[] = L"%s%s%s";
const wchar_t NATIVE_PREFIX[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
const wchar_t WOW6432NODE_PREFIX[] = L"Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
const wchar_t KEY_NAME_SUFFIX[] = L"_is1";

struct Lookup {
    int nKeyPath;
    HKEY hRoot;
};

// Native path first, then the Wow6432Node one; under each, the machine before the user.
const Lookup LOOKUP_PLAN[] = {
    { 0, HKEY_LOCAL_MACHINE },
    { 0, HKEY_CURRENT_USER },
    { 1, HKEY_LOCAL_MACHINE },
    { 1, HKEY_CURRENT_USER },
};
constexpr int LOOKUP_COUNT = sizeof(LOOKUP_PLAN) / sizeof(LOOKUP_PLAN[0]);

bool IsAmong(const CString& strCommand, const CString* pStarted, int nStarted)
{
    for (int i = 0; i < nStarted; ++i)
        if (wcscmp(strCommand, pStarted[i]) == 0)
            return true;
    return false;
}

} // namespace

CUninstallPellimorDlg::CUninstallPellimorDlg()
    : CDialog(IDD_UNINSTALLPELLIMOR_DIALOG, nullptr)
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

    return TRUE; // Windows focuses the first tab stop, "Cancel"
}

void CUninstallPellimorDlg::OnSysCommand(UINT nID, LPARAM lParam)
{
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
    } else {
        CDialog::OnSysCommand(nID, lParam);
    }
}

POINT CUninstallPellimorDlg::IconPosition(const RECT& rcClient, int cxIcon, int cyIcon)
{
    // Signed division truncates toward zero, which is the rule for a client smaller than the icon.
    int width = rcClient.right - rcClient.left;
    int height = rcClient.bottom - rcClient.top;
    return POINT { (width - cxIcon + 1) / 2, (height - cyIcon + 1) / 2 };
}

void CUninstallPellimorDlg::OnPaint()
{
    if (!IsIconic()) {
        CDialog::OnPaint();
        return;
    }
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);

    int cxIcon = ::GetSystemMetrics(SM_CXICON);
    int cyIcon = ::GetSystemMetrics(SM_CYICON);
    RECT rcClient;
    GetClientRect(&rcClient);
    POINT position = IconPosition(rcClient, cxIcon, cyIcon);
    dc.DrawIcon(position.x, position.y, m_hIcon);
}

HCURSOR CUninstallPellimorDlg::OnQueryDragIcon()
{
    return static_cast<HCURSOR>(m_hIcon);
}

void CUninstallPellimorDlg::OnClickedUninstall()
{
    CString strResult;
    CString strProduct;
    CString strKeyPath[2];

    strProduct = PRODUCT_NAME;
    strKeyPath[0].Format(KEY_PATH_FORMAT, NATIVE_PREFIX, static_cast<LPCWSTR>(strProduct), KEY_NAME_SUFFIX);
    strKeyPath[1].Format(KEY_PATH_FORMAT, WOW6432NODE_PREFIX, static_cast<LPCWSTR>(strProduct), KEY_NAME_SUFFIX);

    // For a 32-bit program on 64-bit Windows both key paths lead to one key under the machine
    // root: one uninstaller must not be started twice against one installation.
    CString strStarted[LOOKUP_COUNT];
    int nStarted = 0;
    for (const Lookup& lookup : LOOKUP_PLAN) {
        strResult = ReadUninstallString(strKeyPath[lookup.nKeyPath], lookup.hRoot);
        if (strResult.GetLength() == 0 || IsAmong(strResult, strStarted, nStarted))
            continue;
        ::ShellExecuteW(nullptr, L"open", strResult, nullptr, nullptr, SW_HIDE);
        strStarted[nStarted++] = strResult;
    }

    OnOK();
}
