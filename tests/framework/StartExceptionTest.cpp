// An exception that leaves InitInstance: the run ends with a non-zero exit code and shows no
// window, and the dialog object that InitInstance holds is destroyed on the way out. Run on a
// program of the test's own, since the program's own start-up cannot be made to throw.
#include <gtest/gtest.h>

#include <optional>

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
