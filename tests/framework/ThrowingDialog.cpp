// The throwing dialog's message map: the uninstall button, a command, a message and painting.
#include "ThrowingDialog.h"

#include "resource.h"

BEGIN_MESSAGE_MAP(CThrowingDialog, CDialog)
ON_BN_CLICKED(IDC_UNINSTALL, &CThrowingDialog::OnClickedUninstall)
ON_COMMAND(ID_THROWING_COMMAND, &CThrowingDialog::OnThrowingCommand)
ON_MESSAGE(WM_THROWING_MESSAGE, &CThrowingDialog::OnThrowingMessage)
ON_WM_PAINT()
END_MESSAGE_MAP()

CThrowingDialog::CThrowingDialog()
    : CDialog(IDD_UNINSTALLPELLIMOR_DIALOG)
{
}

void CThrowingDialog::ThrowIfArmed()
{
    if (Thrower pfnThrow = m_pfnThrow)
        pfnThrow();
}

void CThrowingDialog::OnClickedUninstall()
{
    ThrowIfArmed();
}

void CThrowingDialog::OnThrowingCommand()
{
    ThrowIfArmed();
}

LRESULT CThrowingDialog::OnThrowingMessage(WPARAM, LPARAM)
{
    ThrowIfArmed();
    return 0;
}

void CThrowingDialog::OnPaint()
{
    // Thrown before any painting starts: only the framework can mark the window valid then.
    if (m_pfnThrow != nullptr) {
        ++m_nPaintsThrown;
        ThrowIfArmed();
    }
    CDialog::OnPaint();
}
