// Running a dialog on a thread of its own and finding its windows there.
#include "DialogThread.h"

#include "Afx.h"
#include "WaitUntil.h"
#include "WindowClass.h"
#include "WindowState.h"

namespace {

// The constructor's wait for the dialog to show ends after this bound; if it passes first,
// Dialog() stays null even though the thread may still be running.
constexpr DWORD OPEN_TIMEOUT_MS = 10000;
const wchar_t DIALOG_CLASS[] = L"#32770";

} // namespace

DialogThread::DialogThread(CDialog& dialog)
    : m_dialog(dialog)
{
    // The thread gets this object and writes m_nResult into it, so the object has to outlive the
    // thread; the destructor's waits are there for that.
    m_hThread = CreateThread(nullptr, 0, &RunDialog, this, 0, &m_threadId);
    // Until the dialog shows, no other dialog window can be on its thread.
    if (m_hThread != nullptr)
        WaitUntil(
            [this] { return (m_hDialog = VisibleDialogWindow(nullptr)) != nullptr || !IsRunning(); }, OPEN_TIMEOUT_MS);
}

DialogThread::~DialogThread()
{
    if (m_hThread == nullptr)
        return;
    // Each of up to five rounds answers a showing message box with OK before it cancels the
    // dialog, then waits up to 2 s for the thread; a dialog that opens several boxes in turn gets
    // five chances to end.
    for (int attempt = 0; attempt < 5 && IsRunning(); ++attempt) {
        if (HWND hBox = ShownMessageBox())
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
    // The application object is shared, so the dialog stands as its main window only while DoModal
    // runs and is cleared once it returns.
    AfxGetApp()->m_pMainWnd = &self->m_dialog;
    self->m_nResult = self->m_dialog.DoModal();
    AfxGetApp()->m_pMainWnd = nullptr;
    return 0;
}

std::optional<INT_PTR> DialogThread::WaitForEnd(DWORD timeoutMs) const
{
    // A timeout or failed wait gives nothing; m_nResult is read only after the thread has ended,
    // so DoModal's result is already written.
    if (WaitForSingleObject(m_hThread, timeoutMs) != WAIT_OBJECT_0)
        return std::nullopt;
    return m_nResult;
}

std::optional<INT_PTR> DialogThread::End(DWORD timeoutMs) const
{
    // When the dialog never showed, m_hDialog is null and the post goes nowhere, so the result
    // then depends on the thread ending by itself.
    PostMessageW(m_hDialog, WM_COMMAND, IDCANCEL, 0);
    return WaitForEnd(timeoutMs);
}

HWND DialogThread::ShownMessageBox() const
{
    // Any visible window of the dialog class other than the dialog itself counts as a box; before
    // the dialog is found there is nothing to exclude, so the answer is null.
    return m_hDialog != nullptr ? VisibleDialogWindow(m_hDialog) : nullptr;
}

HWND DialogThread::WaitForMessageBox(DWORD timeoutMs) const
{
    HWND hBox = nullptr;
    WaitUntil([&] { return (hBox = ShownMessageBox()) != nullptr || !IsRunning(); }, timeoutMs);
    return hBox;
}

// The constructor passes null so that the dialog itself can match; the first match in
// ThreadWindows' order wins.
HWND DialogThread::VisibleDialogWindow(HWND hExcept) const
{
    // A message box fills in its controls before it shows itself.
    for (HWND hWnd : ThreadWindows(m_threadId))
        if (hWnd != hExcept && IsWindowVisible(hWnd) && IsWindowOfClass(hWnd, DIALOG_CLASS))
            return hWnd;
    return nullptr;
}
