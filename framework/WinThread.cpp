// The thread's message loop and its pre-translation of messages.
#include "WinThread.h"

#include "Wnd.h"

BOOL CWinThread::InitInstance()
{
    return FALSE;
}

int CWinThread::Run()
{
    for (;;) {
        BOOL bRet = ::GetMessageW(&m_msgCur, nullptr, 0, 0);
        if (bRet == 0)
            break;
        if (bRet == -1)
            continue;
        if (!PreTranslateMessage(&m_msgCur)) {
            ::TranslateMessage(&m_msgCur);
            ::DispatchMessageW(&m_msgCur);
        }
    }
    return ExitInstance();
}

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
