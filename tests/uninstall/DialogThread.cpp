// Running the main dialog on a thread of its own and finding its windows.
#include "DialogThread.h"

#include <string>

#include "ProgramRun.h"
#include "UninstallPellimorDlg.h"
#include "WaitUntil.h"
#include "WindowClass.h"

namespace {

constexpr DWORD OPEN_TIMEOUT_MS = 10000;
const wchar_t DIALOG_CLASS[] = L"#32770";
const wchar_t DIALOG_CAPTION[] = L"Uninstall Pellimor";

// Passed through EnumThreadWindows' lParam. hDialog is the main dialog once known and null before,
// messageBox says which kind is wanted, and found receives the match.
struct WindowSearch {
    HWND hDialog;
    bool messageBox;
    HWND found;
};

// The dialog by its caption; a message box as any other dialog window of the thread.
BOOL CALLBACK MatchWindow(HWND hWnd, LPARAM lParam)
{
    auto* search = reinterpret_cast<WindowSearch*>(lParam);
    if (!IsWindowVisible(hWnd) || !IsWindowOfClass(hWnd, DIALOG_CLASS))
        return TRUE;
    // Before the main dialog is known, any visible dialog with its caption counts as it;
    // afterwards only that very handle does.
    bool isDialog = search->hDialog != nullptr ? hWnd == search->hDialog : WindowText(hWnd) == DIALOG_CAPTION;
    // A match of the unwanted kind is skipped: a search for a box (true) passes over the main
    // dialog (true), and a search for the dialog (false) passes over every other dialog (false).
    if (isDialog == search->messageBox)
        return TRUE;
    search->found = hWnd;
    return FALSE;
}

} // namespace

DialogThread::DialogThread()
{
    m_hThread = CreateThread(nullptr, 0, &RunDialog, this, 0, &m_threadId);
    if (m_hThread != nullptr)
        WaitUntil([this] { return (m_hDialog = FindDialogWindow(false)) != nullptr || !IsRunning(); }, OPEN_TIMEOUT_MS);
}

DialogThread::~DialogThread()
{
    if (m_hThread == nullptr)
        return;
    // At most five rounds of 2 s each. A message box gets IDOK first, since it keeps the dialog's
    // modal loop inside it; otherwise the dialog gets IDCANCEL.
    for (int attempt = 0; attempt < 5 && IsRunning(); ++attempt) {
        if (HWND hBox = FindDialogWindow(true))
            PostMessageW(hBox, WM_COMMAND, IDOK, 0);
        else if (m_hDialog != nullptr)
            PostMessageW(m_hDialog, WM_COMMAND, IDCANCEL, 0);
        WaitForSingleObject(m_hThread, 2000);
    }
    CloseHandle(m_hThread);
}

DWORD WINAPI DialogThread::RunDialog(LPVOID pThis)
{
    auto* self = static_cast<DialogThread*>(pThis);
    // The dialog's template and icon are linked into this test program.
    AfxSetResourceHandle(GetModuleHandleW(nullptr));
    CUninstallPellimorDlg dlg;
    // The main-window pointer is set only for the length of DoModal and cleared before dlg goes
    // out of scope.
    AfxGetApp()->m_pMainWnd = &dlg;
    self->m_nResult = dlg.DoModal();
    AfxGetApp()->m_pMainWnd = nullptr;
    return 0;
}

std::optional<INT_PTR> DialogThread::WaitForEnd(DWORD timeoutMs) const
{
    if (WaitForSingleObject(m_hThread, timeoutMs) != WAIT_OBJECT_0)
        return std::nullopt;
    // Only an ended thread has written m_nResult; a timeout gives nullopt.
    return m_nResult;
}

HWND DialogThread::WaitForMessageBox(DWORD timeoutMs) const
{
    HWND hBox = nullptr;
    // Also stops when the thread has ended, and hBox is then null.
    WaitUntil([&] { return (hBox = FindDialogWindow(true)) != nullptr || !IsRunning(); }, timeoutMs);
    return hBox;
}

HWND DialogThread::FindDialogWindow(bool messageBox) const
{
    WindowSearch search { m_hDialog, messageBox, nullptr };
    EnumThreadWindows(m_threadId, &MatchWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}
