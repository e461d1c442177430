// CDialog: a modal dialog built from a dialog template of the current resource module and run by
// the framework's own modal loop.
#pragma once

#include "Wnd.h"

class CDataExchange;
class CException;

class CDialog : public CWnd {
public:
    CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // Runs the dialog until EndDialog; returns the end code, or -1 when it cannot be shown.
    virtual INT_PTR DoModal();
    void EndDialog(int nResult);

    // Called once the window and its controls exist; TRUE lets Windows focus the first tab stop.
    virtual BOOL OnInitDialog();

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCmdMsg(UINT nID, int nCode) override;

protected:
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* pDX);
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    void OnPaint();
    LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    // The framework's font hook for dialogs, kept in the map where the framework has it; with no
    // font of the framework's own to apply, it gives the message its default processing.
    LRESULT HandleSetFont(WPARAM wParam, LPARAM lParam);
    LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam);
    LRESULT OnHelpHitTest(WPARAM wParam, LPARAM lParam);

    UINT m_nIDHelp;

private:
    HWND GetSafeOwner() const;
    static INT_PTR CALLBACK DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    LPCWSTR m_lpszTemplateName;
    CWnd* m_pParentWnd;
    // What OnInitDialog let out, held while the dialog manager is on the stack.
    CException* m_pInitDialogException = nullptr;

    DECLARE_MESSAGE_MAP()
};

// What a dialog's data exchange works on; the framework's dialogs bind no controls.
class CDataExchange {
public:
    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
};
