// CWnd: a window of the framework. It subclasses the window it is created with, routes every
// message through the message maps, and reports framework exceptions that leave a handler.
#pragma once

#include <windows.h>

#include "CmdTarget.h"

class CMenu;

class CWnd : public CCmdTarget {
public:
    HWND m_hWnd = nullptr;

    CWnd() = default;
    ~CWnd() override;

    // The object attached to the window by the framework, or null.
    static CWnd* PASCAL FromHandlePermanent(HWND hWnd);

    DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_STYLE)); }
    BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
    void GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return ::SendMessageW(m_hWnd, message, wParam, lParam);
    }
    // Sets the window's big or small icon; returns the previous one.
    HICON SetIcon(HICON hIcon, BOOL bBigIcon)
    {
        return reinterpret_cast<HICON>(
            SendMessage(WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(hIcon)));
    }
    // The window's own copy of its system menu, or null when it has none.
    CMenu* GetSystemMenu(BOOL bRevert) const;
    BOOL DestroyWindow();

    // Centres the window over its owner when that is visible and not minimised, else on the work
    // area of the main window's monitor, and keeps it inside that monitor's work area.
    void CenterWindow();

    // Asks the windows under the mouse capture, the focus and the last active pop-up, in that
    // order, for a help context, and shows the help for the first one that answers.
    void OnHelp();
    // Asks Windows Help for the context in the application's help file; reports a failure.
    void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);

    virtual BOOL PreTranslateMessage(MSG* pMsg);

    // The window procedure of every framework window: dispatches the message, and is the one place
    // where a framework exception that a handler lets out is caught and reported.
    static LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    // The next window created on this thread is attached to this object and subclassed.
    void HookWindowCreate();
    static void UnhookWindowCreate();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    // Hands the message being handled, unchanged, to the window's original procedure.
    LRESULT Default();

    // Runs a modal message loop until EndModalLoop; returns its result.
    int RunModalLoop(BOOL bShowOnIdle);
    BOOL ContinueModal() const { return m_bContinueModal; }
    void EndModalLoop(int nResult);

    // The default processing of a system command, with both parameters as they came.
    void OnSysCommand(UINT nID, LPARAM lParam);
    BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    void OnNcDestroy();

    BOOL m_bContinueModal = FALSE;
    int m_nModalResult = -1;

private:
    void Attach(HWND hWnd);
    void Detach();
    static LRESULT CALLBACK CbtFilterHook(int nCode, WPARAM wParam, LPARAM lParam);

    WNDPROC m_pfnSuper = nullptr;

    DECLARE_MESSAGE_MAP()
};
