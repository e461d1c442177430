// Exceptions that leave a message handler of a dialog: the message box that the framework shows
// for each kind and each road of the message, watched from another thread, and the dialog stays
// open. Run in-process, since only a handler of the test's own can be made to throw.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

#include "MessageBoxContents.h"
#include "ShownIcon.h"
#include "ThrowingDialog.h"
#include "WaitUntil.h"
#include "WindowClass.h"
#include "resource.h"

namespace {

// The test program's application object: it names the framework's message boxes.
CWinApp theApp;

constexpr DWORD TIMEOUT_MS = 15000;

// An exception that has a text of its own, allocated as the framework's callers would.
class CDiskFullException : public CException {
public:
    CDiskFullException()
        : CException(TRUE)
    {
    }
    BOOL GetErrorMessage(LPWSTR lpszError, UINT nMaxError) const override
    {
        lstrcpynW(lpszError, L"The disk is full.", static_cast<int>(nMaxError));
        return TRUE;
    }
};

[[noreturn]] void ThrowDiskFull()
{
    throw static_cast<CException*>(new CDiskFullException);
}

// How the message that the throwing handler gets reaches the dialog.
enum class Road { ButtonClick, MenuCommand, AcceleratorCommand, OwnMessage, Paint };

// The dialog on a user-interface thread of its own, as the application's main window.
class DialogRun {
public:
    DialogRun()
    {
        HANDLE hShown = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        m_thread = std::thread([this, hShown] {
            theApp.m_pMainWnd = &m_dialog;
            m_threadId = GetCurrentThreadId();
            SetEvent(hShown);
            m_result = m_dialog.DoModal();
        });
        WaitForSingleObject(hShown, TIMEOUT_MS);
        CloseHandle(hShown);
        WaitUntil([this] { return m_dialog.m_hWnd != nullptr && IsWindowVisible(m_dialog.m_hWnd); }, TIMEOUT_MS);
        m_hWnd = m_dialog.m_hWnd;
    }

    ~DialogRun()
    {
        if (IsWindow(m_hWnd))
            PostMessageW(m_hWnd, WM_COMMAND, IDCANCEL, 0);
        if (m_thread.joinable())
            m_thread.join();
    }

    HWND Window() const { return m_hWnd; }
    CThrowingDialog& Dialog() { return m_dialog; }
    DWORD ThreadId() const { return m_threadId; }

    // Ends the dialog as "Cancel" does; its result, or nothing while it is still running.
    std::optional<INT_PTR> End()
    {
        PostMessageW(m_hWnd, WM_COMMAND, IDCANCEL, 0);
        if (!WaitUntil([this] { return !IsWindow(m_hWnd); }, TIMEOUT_MS))
            return std::nullopt;
        m_thread.join();
        return m_result;
    }

private:
    CThrowingDialog m_dialog;
    std::thread m_thread;
    std::atomic<DWORD> m_threadId { 0 };
    HWND m_hWnd = nullptr;
    INT_PTR m_result = 0;
};

// Delivers the message on its road and returns once the dialog has handled it: a message that is
// sent returns when its handler has; a paint is waited for, then the dialog is asked for nothing,
// which it answers once it waits for messages again.
void Deliver(Road road, DialogRun& run)
{
    HWND hDlg = run.Window();
    switch (road) {
    case Road::ButtonClick:
        SendMessageW(hDlg, WM_COMMAND, MAKEWPARAM(IDC_UNINSTALL, BN_CLICKED),
            reinterpret_cast<LPARAM>(GetDlgItem(hDlg, IDC_UNINSTALL)));
        break;
    case Road::MenuCommand:
        SendMessageW(hDlg, WM_COMMAND, MAKEWPARAM(ID_THROWING_COMMAND, 0), 0);
        break;
    case Road::AcceleratorCommand:
        SendMessageW(hDlg, WM_COMMAND, MAKEWPARAM(ID_THROWING_COMMAND, 1), 0);
        break;
    case Road::OwnMessage:
        SendMessageW(hDlg, WM_THROWING_MESSAGE, 0, 0);
        break;
    case Road::Paint:
        InvalidateRect(hDlg, nullptr, TRUE);
        WaitUntil([&] { return run.Dialog().PaintsThrown() != 0; }, TIMEOUT_MS);
        SendMessageW(hDlg, WM_NULL, 0, 0);
        break;
    }
}

struct BoxFinder {
    HWND hDialog;
    HWND hBox;
};

BOOL CALLBACK FindMessageBox(HWND hWnd, LPARAM lParam)
{
    auto* finder = reinterpret_cast<BoxFinder*>(lParam);
    if (hWnd == finder->hDialog || !IsWindowOfClass(hWnd, L"#32770"))
        return TRUE;
    finder->hBox = hWnd;
    return FALSE;
}

// What the framework showed while the message was handled: read, then closed with OK.
struct Report {
    MessageBoxContents box;
    std::string icon;
};

// Delivers the message from another thread and watches the dialog's thread for a message box
// until the delivery is over; nothing when no box came.
std::optional<Report> DeliverAndWatch(Road road, DialogRun& run)
{
    std::atomic<bool> delivered { false };
    std::thread delivery([&] {
        Deliver(road, run);
        delivered = true;
    });
    std::optional<Report> report;
    WaitUntil(
        [&] {
            BoxFinder finder { run.Window(), nullptr };
            EnumThreadWindows(run.ThreadId(), &FindMessageBox, reinterpret_cast<LPARAM>(&finder));
            // The box fills in its controls before it shows itself.
            if (finder.hBox != nullptr && !report.has_value() && IsWindowVisible(finder.hBox)) {
                report = Report { ReadMessageBox(finder.hBox), ShownSystemIcon(finder.hBox) };
                PostMessageW(finder.hBox, WM_COMMAND, IDOK, 0);
                WaitForMessageBoxClosed(finder.hBox);
            }
            return delivered.load();
        },
        TIMEOUT_MS);
    delivery.join();
    return report;
}

struct ExceptionCase {
    const char* name;
    Road road;
    CThrowingDialog::Thrower thrower;
    const wchar_t* text; // null: nothing is shown
    const char* icon;
    bool topmost;
};

std::ostream& operator<<(std::ostream& out, const ExceptionCase& exceptionCase)
{
    return out << exceptionCase.name;
}

class ExceptionReportTest : public testing::TestWithParam<ExceptionCase> {
protected:
    static void SetUpTestSuite()
    {
        // What the framework's entry would do: the resources and the names of the executable.
        theApp.m_hInstance = GetModuleHandleW(nullptr);
        AfxSetResourceHandle(theApp.m_hInstance);
        theApp.SetCurrentHandles();
    }
};

} // namespace

TEST_P(ExceptionReportTest, IsReportedAsTheKindAndRoadSayAndTheDialogStaysOpen)
{
    const ExceptionCase& expected = GetParam();
    DialogRun run;
    ASSERT_NE(run.Window(), nullptr);
    run.Dialog().Arm(expected.thrower);

    std::optional<Report> report = DeliverAndWatch(expected.road, run);
    run.Dialog().Arm(nullptr);

    if (expected.text == nullptr) {
        EXPECT_FALSE(report.has_value()) << "shown: " << testing::PrintToString(report->box.text);
    } else {
        ASSERT_TRUE(report.has_value());
        EXPECT_EQ(report->box.text, expected.text);
        EXPECT_EQ(report->box.caption, std::wstring(theApp.m_strAppName));
        EXPECT_EQ(report->box.buttons, std::vector<std::wstring> { L"OK" });
        EXPECT_EQ(report->icon, expected.icon);
        EXPECT_EQ(report->box.topmost, expected.topmost);
        EXPECT_EQ(report->box.owner, run.Window());
    }
    if (expected.road == Road::Paint) {
        EXPECT_GE(run.Dialog().PaintsThrown(), 1);
        EXPECT_FALSE(GetUpdateRect(run.Window(), nullptr, FALSE)) << "the window was not marked valid";
    }
    EXPECT_TRUE(IsWindowVisible(run.Window()));
    EXPECT_TRUE(IsWindowEnabled(run.Window()));
    EXPECT_EQ(run.End(), std::optional<INT_PTR>(IDCANCEL));
}

INSTANTIATE_TEST_SUITE_P(Handlers, ExceptionReportTest,
    testing::Values(ExceptionCase { "OutOfMemoryInButtonHandler", Road::ButtonClick, &AfxThrowMemoryException,
                        L"Out of memory.", "exclamation", true },
        ExceptionCase { "OutOfMemoryInMenuCommand", Road::MenuCommand, &AfxThrowMemoryException, L"Out of memory.",
            "exclamation", true },
        ExceptionCase {
            "OwnTextInButtonHandler", Road::ButtonClick, &ThrowDiskFull, L"The disk is full.", "hand", false },
        ExceptionCase {
            "OwnTextInMenuCommand", Road::MenuCommand, &ThrowDiskFull, L"The disk is full.", "hand", false },
        ExceptionCase { "NoTextInButtonHandler", Road::ButtonClick, &AfxThrowResourceException,
            L"Internal application error.", "hand", false },
        ExceptionCase { "NoTextInMessageHandler", Road::OwnMessage, &AfxThrowResourceException,
            L"Internal application error.", "hand", false },
        ExceptionCase {
            "NoTextInMenuCommand", Road::MenuCommand, &AfxThrowResourceException, L"Command failed.", "hand", false },
        ExceptionCase { "NoTextInAcceleratorCommand", Road::AcceleratorCommand, &AfxThrowResourceException,
            L"Command failed.", "hand", false },
        ExceptionCase { "UserExceptionInButtonHandler", Road::ButtonClick, &AfxThrowUserException, nullptr, "", false },
        ExceptionCase { "UserExceptionInMenuCommand", Road::MenuCommand, &AfxThrowUserException, nullptr, "", false },
        ExceptionCase { "OutOfMemoryWhilePainting", Road::Paint, &AfxThrowMemoryException, nullptr, "", false },
        ExceptionCase { "OwnTextWhilePainting", Road::Paint, &ThrowDiskFull, nullptr, "", false }),
    [](const testing::TestParamInfo<ExceptionCase>& info) { return std::string(info.param.name); });
