// Running a dialog in-process: a thread timer, dispatched by the dialog's own modal loop, calls
// the test back while the dialog is open.
#include "InProcessDialog.h"

#include "Afx.h"

namespace {

CDialog* runningDialog = nullptr;
const std::function<void(HWND)>* pendingCall = nullptr;

void CALLBACK CallWhileOpen(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    KillTimer(nullptr, idEvent);
    HWND hWnd = runningDialog->m_hWnd;
    (*pendingCall)(hWnd);
    PostMessageW(hWnd, WM_COMMAND, IDCANCEL, 0);
}

} // namespace

INT_PTR RunWhileOpen(CDialog& dialog, const std::function<void(HWND)>& whileOpen)
{
    runningDialog = &dialog;
    pendingCall = &whileOpen;
    SetTimer(nullptr, 0, 50, &CallWhileOpen);
    INT_PTR result = dialog.DoModal();
    runningDialog = nullptr;
    pendingCall = nullptr;
    return result;
}
