// CThrowingDialog: a dialog on the main dialog's template whose handlers throw what the test arms
// them with, so that the framework's report of the exception can be watched.
#pragma once

#include <atomic>

#include "Afx.h"

// A command that a menu or an accelerator of the dialog would raise.
constexpr UINT ID_THROWING_COMMAND = 0x8001;
// A message of the dialog's own, handled by its message map.
constexpr UINT WM_THROWING_MESSAGE = WM_APP + 1;

class CThrowingDialog : public CDialog {
public:
    typedef void (*Thrower)();

    CThrowingDialog();

    // From now on every handler of the dialog calls the thrower; null disarms them.
    void Arm(Thrower pfnThrow) { m_pfnThrow = pfnThrow; }
    // How many times a painting handler has thrown.
    int PaintsThrown() const { return m_nPaintsThrown; }

protected:
    void OnClickedUninstall();
    void OnThrowingCommand();
    LRESULT OnThrowingMessage(WPARAM wParam, LPARAM lParam);
    void OnPaint();

private:
    void ThrowIfArmed();

    std::atomic<Thrower> m_pfnThrow { nullptr };
    std::atomic<int> m_nPaintsThrown { 0 };

    DECLARE_MESSAGE_MAP()
};
