// The thread's exit code and its pre-translation of messages.
#include "WinThread.h"

#include "Wnd.h"

int CWinThread::ExitInstance()
{
    return static_cast<int>(m_msgCur.wParam);
}

BOOL CWinThread::PreTranslateMessage(MSG* pMsg)
{
    // From the message's window up to its top-level window, nearest first.
    for (HWND hWnd = pMsg->hwnd; hWnd != nullptr;) {
        if (CWnd* pWnd = CWnd::FromHandlePermanent(hWnd))
            if (pWnd->PreTranslateMessage(pMsg))
                return TRUE;
        if (!(::GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD))
            break;
        hWnd = ::GetParent(hWnd);
    }
    return FALSE;
}
