// DialogThread: a dialog of the framework, run modally on a thread of its own in this process as
// the application's main window, while the test's thread works it from outside. Whatever is still
// open ends with the object.
#pragma once

#include <windows.h>

#include <optional>

class CDialog;

class DialogThread {
public:
    // Starts the thread and waits, within a bound, for the dialog to show. The dialog object
    // outlives this one.
    explicit DialogThread(CDialog& dialog);
    ~DialogThread();
    DialogThread(const DialogThread&) = delete;
    DialogThread& operator=(const DialogThread&) = delete;

    DWORD ThreadId() const { return m_threadId; }
    // The open dialog, or null when it did not open.
    HWND Dialog() const { return m_hDialog; }
    bool IsRunning() const { return WaitForSingleObject(m_hThread, 0) == WAIT_TIMEOUT; }
    // What DoModal returned, once the thread has ended within the bound.
    std::optional<INT_PTR> WaitForEnd(DWORD timeoutMs = 10000) const;
    // Ends the dialog as "Cancel" does; what DoModal returned, once the thread has ended within the bound.
    std::optional<INT_PTR> End(DWORD timeoutMs = 10000) const;
    // A message box that shows on the dialog's thread right now, or null.
    HWND ShownMessageBox() const;
    // A message box that shows on the dialog's thread, once one is there within the bound; else null.
    HWND WaitForMessageBox(DWORD timeoutMs = 10000) const;

private:
    static DWORD WINAPI RunDialog(LPVOID pThis);
    // A visible window of the dialog class on the thread other than this one, or null.
    HWND VisibleDialogWindow(HWND hExcept) const;

    CDialog& m_dialog;
    HANDLE m_hThread = nullptr;
    DWORD m_threadId = 0;
    HWND m_hDialog = nullptr;
    INT_PTR m_nResult = 0;
};
