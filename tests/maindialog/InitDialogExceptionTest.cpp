// An exception out of the main dialog's OnInitDialog, on the real CUninstallPellimorDlg in this
// process, where memory can be made to run out while the About entry's text is loaded: the
// framework reports it as "Out of memory.", the steps after it (the About entry, the icons) do not
// run, and the dialog still opens and ends as "Cancel" ends it. A second thread works the dialog,
// which runs modally on the test's thread, whose string allocations the failing allocator counts.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

#include "FailingAllocator.h"
#include "InProcessApplication.h"
#include "MessageBoxContents.h"
#include "ThreadWindow.h"
#include "UninstallPellimor.h"
#include "UninstallPellimorDlg.h"
#include "WaitUntil.h"
#include "resource.h"

namespace {

const wchar_t MAIN_DIALOG_CAPTION[] = L"Uninstall Pellimor";

struct InitCase {
    const char* name;
    // The string allocation of the dialog's thread that fails, from 1; 0 for none.
    int nFailing;
    bool reported;
};

void PrintTo(const InitCase& initCase, std::ostream* os)
{
    *os << initCase.name;
}

// The About entry's text is the first string that the dialog's thread allocates.
const InitCase INIT_CASES[] = {
    { "NothingRunsOut", 0, false },
    { "MemoryRunsOutWhileTheAboutEntryIsLoaded", 1, true },
};

// What the second thread saw of the dialog.
struct Seen {
    std::optional<MessageBoxContents> report;
    HWND hReportOwnerExpected = nullptr;
    HWND hDialog = nullptr;
    bool aboutEntry = false;
    bool endsInSeparator = false;
    HICON hBigIcon = nullptr;
    HICON hSmallIcon = nullptr;
};

bool LastItemIsSeparator(HMENU hMenu)
{
    MENUITEMINFOW item {};
    item.cbSize = sizeof item;
    item.fMask = MIIM_FTYPE;
    int nLast = GetMenuItemCount(hMenu) - 1;
    return nLast >= 0 && GetMenuItemInfoW(hMenu, nLast, TRUE, &item) && (item.fType & MFT_SEPARATOR);
}

// Waits for the framework's report or the open dialog, whichever comes first; reads and closes the
// report, then reads the dialog's system menu and icons and ends it as "Cancel" does.
void WatchDialog(DWORD threadId, const CDialog& dialog, const std::atomic<bool>& returned, Seen& seen)
{
    const std::wstring reportCaption(theApp.m_strAppName);
    HWND hReport = nullptr;
    WaitUntil([&] {
        hReport = FindThreadWindow(threadId, reportCaption);
        return returned || hReport != nullptr || FindThreadWindow(threadId, MAIN_DIALOG_CAPTION) != nullptr;
    });
    if (hReport != nullptr) {
        seen.report = ReadMessageBox(hReport);
        seen.hReportOwnerExpected = dialog.m_hWnd;
        CloseMessageBox(hReport);
    }
    seen.hDialog = WaitForThreadWindow(threadId, MAIN_DIALOG_CAPTION);
    if (seen.hDialog == nullptr)
        return;
    HMENU hMenu = GetSystemMenu(seen.hDialog, FALSE);
    seen.aboutEntry = GetMenuState(hMenu, IDM_ABOUTBOX, MF_BYCOMMAND) != static_cast<UINT>(-1);
    seen.endsInSeparator = LastItemIsSeparator(hMenu);
    seen.hBigIcon = reinterpret_cast<HICON>(SendMessageW(seen.hDialog, WM_GETICON, ICON_BIG, 0));
    seen.hSmallIcon = reinterpret_cast<HICON>(SendMessageW(seen.hDialog, WM_GETICON, ICON_SMALL, 0));
    PostMessageW(seen.hDialog, WM_COMMAND, IDCANCEL, 0);
}

class MainDialogInitialisation : public testing::TestWithParam<InitCase> { };

TEST_P(MainDialogInitialisation, ReportsAnEscapedExceptionSkipsTheStepsAfterItAndStillEnds)
{
    const InitCase& initCase = GetParam();
    DiscardQuitMessage();
    FailingAllocator allocator;
    allocator.FailOnThread(GetCurrentThreadId(), initCase.nFailing);
    CUninstallPellimorDlg dialog;
    theApp.m_pMainWnd = &dialog;

    std::atomic<bool> returned { false };
    Seen seen;
    DWORD threadId = GetCurrentThreadId();
    std::thread watcher([&] { WatchDialog(threadId, dialog, returned, seen); });
    INT_PTR nResult = dialog.DoModal();
    returned = true;
    watcher.join();
    theApp.m_pMainWnd = nullptr;

    EXPECT_EQ(allocator.HasFailed(), initCase.nFailing != 0);
    ASSERT_EQ(seen.report.has_value(), initCase.reported);
    if (initCase.reported) {
        EXPECT_EQ(seen.report->text, L"Out of memory.");
        EXPECT_EQ(seen.report->buttons, std::vector<std::wstring> { L"OK" });
        EXPECT_EQ(seen.report->icon, LoadIconW(nullptr, IDI_EXCLAMATION));
        EXPECT_TRUE(seen.report->topmost);
        EXPECT_EQ(seen.report->owner, seen.hReportOwnerExpected);
    }
    ASSERT_NE(seen.hDialog, nullptr) << "the dialog did not show";
    bool completed = !initCase.reported;
    EXPECT_EQ(seen.aboutEntry, completed);
    EXPECT_FALSE(seen.endsInSeparator);
    HICON hProgramIcon = completed ? LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME)) : nullptr;
    EXPECT_EQ(seen.hBigIcon, hProgramIcon);
    EXPECT_EQ(seen.hSmallIcon, hProgramIcon);
    EXPECT_EQ(nResult, IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(OnInitDialog, MainDialogInitialisation, testing::ValuesIn(INIT_CASES),
    [](const testing::TestParamInfo<InitCase>& info) { return std::string(info.param.name); });

} // namespace
