// Exceptions that leave a message handler of a dialog: the message box that the framework shows
// for each kind and each road of the message, watched from another thread, and the dialog stays
// open. Run in-process, since only a handler of the test's own can be made to throw.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

#include "DialogThread.h"
#include "MessageBoxContents.h"
#include "ShownIcon.h"
#include "ThrowingDialog.h"
#include "WaitUntil.h"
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

// Delivers the message on its road and returns once the dialog has handled it: a message that is
// sent returns when its handler has; a paint is waited for, then the dialog is asked for nothing,
// which it answers once it waits for messages again.
void Deliver(Road road, const CThrowingDialog& dialog, HWND hDlg)
{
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
        WaitUntil([&] { return dialog.PaintsThrown() != 0; }, TIMEOUT_MS);
        SendMessageW(hDlg, WM_NULL, 0, 0);
        break;
    }
}

// What the framework showed while the message was handled: read, then closed with OK.
struct Report {
    MessageBoxContents box;
    std::string icon;
};

// Delivers the message from another thread and watches the dialog's thread for a message box
// until the delivery is over; nothing when no box came.
std::optional<Report> DeliverAndWatch(Road road, const CThrowingDialog& dialog, const DialogThread& run)
{
    std::atomic<bool> delivered { false };
    std::thread delivery([&] {
        Deliver(road, dialog, run.Dialog());
        delivered = true;
    });
    std::optional<Report> report;
    WaitUntil(
        [&] {
            HWND hBox = report.has_value() ? nullptr : run.ShownMessageBox();
            if (hBox != nullptr) {
                report = Report { ReadMessageBox(hBox), ShownSystemIcon(hBox) };
                PostMessageW(hBox, WM_COMMAND, IDOK, 0);
                WaitForMessageBoxClosed(hBox);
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
    CThrowingDialog dialog;
    DialogThread run(dialog);
    ASSERT_NE(run.Dialog(), nullptr);
    dialog.Arm(expected.thrower);

    std::optional<Report> report = DeliverAndWatch(expected.road, dialog, run);
    dialog.Arm(nullptr);

    if (expected.text == nullptr) {
        EXPECT_FALSE(report.has_value()) << "shown: " << testing::PrintToString(report->box.text);
    } else {
        ASSERT_TRUE(report.has_value());
        EXPECT_EQ(report->box.text, expected.text);
        EXPECT_EQ(report->box.caption, std::wstring(theApp.m_strAppName));
        EXPECT_EQ(report->box.buttons, std::vector<std::wstring> { L"OK" });
        EXPECT_EQ(report->icon, expected.icon);
        EXPECT_EQ(report->box.topmost, expected.topmost);
        EXPECT_EQ(report->box.owner, run.Dialog());
    }
    if (expected.road == Road::Paint) {
        EXPECT_GE(dialog.PaintsThrown(), 1);
        EXPECT_FALSE(GetUpdateRect(run.Dialog(), nullptr, FALSE)) << "the window was not marked valid";
    }
    EXPECT_TRUE(IsWindowVisible(run.Dialog()));
    EXPECT_TRUE(IsWindowEnabled(run.Dialog()));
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
