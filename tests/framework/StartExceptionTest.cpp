// Framework exceptions while the program starts, each on a program of the test's own, since the
// program's own start-up cannot be made to throw: one that leaves InitInstance ends the run with
// a non-zero exit code and no window, after the dialog object that InitInstance holds has been
// destroyed; one that leaves OnInitDialog is reported as a handler's is, and the dialog opens.
#include <gtest/gtest.h>

#include <optional>

#include "MessageBoxContents.h"
#include "Probe.h"
#include "ProgramRun.h"
#include "TestPaths.h"

TEST(ExceptionLeavingInitInstance, EndsTheRunWithAnErrorCodeAfterDestroyingTheDialogObject)
{
    std::wstring marker = testpaths::NewScratchFolder(L"start-exception") + L"\\dialog-destroyed";
    ProgramRun run(marker, testpaths::FromUnix(THROWING_START_APP_PATH));
    ASSERT_TRUE(run.Started());

    // A window of the program's own or a message box would wait for the user: the program would
    // not end by itself.
    std::optional<DWORD> exitCode = run.WaitForExit();
    ASSERT_TRUE(exitCode.has_value()) << "the program did not end by itself";
    EXPECT_NE(*exitCode, 0u);
    EXPECT_NE(GetFileAttributesW(marker.c_str()), INVALID_FILE_ATTRIBUTES) << "the dialog object was not destroyed";
}

TEST(ExceptionLeavingOnInitDialog, IsReportedAndTheDialogOpensAfterwards)
{
    ProgramRun run(L"", testpaths::FromUnix(THROWING_INIT_DIALOG_APP_PATH));
    ASSERT_TRUE(run.Started());

    // The framework's boxes carry the application's name: the executable's, without extension.
    HWND hBox = run.WaitForWindow(L"framework_throwing_init_dialog");
    ASSERT_NE(hBox, nullptr) << "no report came";
    MessageBoxContents box = ReadMessageBox(hBox);
    EXPECT_EQ(box.text, L"Internal application error.");
    EXPECT_EQ(box.buttons, std::vector<std::wstring> { L"OK" });
    std::optional<ProbeReport> report = ProbeWindow(run, hBox);
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->Get("static.icon"), "hand");
    ASSERT_TRUE(CloseMessageBox(hBox));

    HWND hDialog = run.WaitForMainWindow();
    ASSERT_NE(hDialog, nullptr) << "the dialog did not open";
    EXPECT_EQ(box.owner, hDialog);
    EXPECT_TRUE(IsWindowEnabled(hDialog));
    PostMessageW(hDialog, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(run.WaitForExit().has_value()) << "the dialog did not end on Cancel";
}
