// A language resource library without the About box's template beside the program: choosing
// About in the system menu opens nothing, and the main dialog stays enabled and usable.
#include <gtest/gtest.h>

#include "MainDialogRun.h"
#include "ScratchInstall.h"
#include "SystemMenu.h"
#include "TestPaths.h"
#include "WindowState.h"
#include "XInput.h"

namespace {

constexpr int IDC_UNINSTALL = 1000;
const wchar_t LIBRARY_DIALOG_CAPTION[] = L"Uninstall Pellimor (language library)";

TEST(LanguageLibraryWithoutAboutBox, ChoosingAboutOpensNothingAndLeavesTheMainDialogUsable)
{
    ASSERT_FALSE(FirstLanguageAbbreviation().empty()) << "the user's UI language has no abbreviation";
    ScratchInstall install(L"noaboutbox");
    ASSERT_TRUE(install.Ready());
    ASSERT_TRUE(install.AddLanguageLibrary(testpaths::FromUnix(LANGDLL_NO_ABOUT_BOX_PATH)));
    ProgramRun run(L"", install.Executable());
    HWND hMain = run.WaitForWindow(LIBRARY_DIALOG_CAPTION);
    ASSERT_NE(hMain, nullptr) << "the language library's dialog did not open";

    ASSERT_TRUE(ChooseAbout(run, hMain, MenuInput::Keyboard));
    // The menu posts its command ahead of the keys that follow: once Tab has moved the focus to
    // the uninstall button, the About command has been handled.
    xinput::PressKeys("Tab");
    HWND hUninstall = GetDlgItem(hMain, IDC_UNINSTALL);
    EXPECT_TRUE(WaitUntil([&] { return FocusedWindowOf(hMain) == hUninstall; }));

    EXPECT_TRUE(IsWindowEnabled(hMain));
    EXPECT_EQ(ActiveWindowOf(hMain), hMain);
    EXPECT_TRUE(WindowsWithCaption(run, ABOUT_BOX_CAPTION).empty());
    EXPECT_TRUE(WindowsWithCaption(run, L"About UninstallPellimor (language library)").empty());

    xinput::PressKeys("Escape");
    EXPECT_TRUE(run.WaitForExit().has_value());
}

} // namespace
