// A language resource library beside the program, named after it with the abbreviation of the
// first language it tries, supplies the dialog, the About entry's text and the icon; without the
// dialog's template the program ends at once, without its string only the About entry goes.
#include <gtest/gtest.h>

#include <algorithm>

#include "DialogSnapshot.h"
#include "Probe.h"
#include "ProgramRun.h"
#include "ScratchInstall.h"
#include "TestPaths.h"
#include "WaitUntil.h"
#include "XInput.h"

namespace {

// How the program looks when it runs with the library, read while it is open.
struct LibraryRun {
    DialogSnapshot dialog;
    std::vector<MenuItem> systemMenu;
    std::string bigIcon, smallIcon, libraryIcon, programIcon;
};

// The library is loaded in the program under the file name that the scratch install gave it.
std::wstring LibraryFileName()
{
    return L"UninstallPellimor" + FirstLanguageAbbreviation() + L".dll";
}

bool HasVisibleWindow(const ProgramRun& run)
{
    std::vector<HWND> windows = run.TopLevelWindows();
    return std::any_of(windows.begin(), windows.end(), [](HWND hWnd) { return IsWindowVisible(hWnd) != FALSE; });
}

class LanguageLibrary : public ::testing::Test {
protected:
    // Installs the program with the library, runs it until its dialog is open and reads it.
    void RunWith(const std::string& unixLibraryPath, LibraryRun& result)
    {
        ASSERT_FALSE(FirstLanguageAbbreviation().empty()) << "the user's UI language has no abbreviation";
        ScratchInstall install(L"langdll");
        ASSERT_TRUE(install.Ready());
        ASSERT_TRUE(install.AddLanguageLibrary(testpaths::FromUnix(unixLibraryPath)));
        ProgramRun run(L"", install.Executable());
        HWND hDlg = run.WaitForWindow(L"Uninstall Pellimor (language library)");
        ASSERT_NE(hDlg, nullptr) << "the language library's dialog did not open";
        result.dialog = TakeSnapshot(hDlg);

        std::optional<ProbeReport> library = ProbeWindow(run, hDlg, LibraryFileName());
        ASSERT_TRUE(library.has_value()) << "the probe did not report";
        std::optional<ProbeReport> program = ProbeWindow(run, hDlg);
        ASSERT_TRUE(program.has_value()) << "the probe did not report";
        result.systemMenu = SystemMenuOf(*library);
        result.bigIcon = library->Get("icon.big");
        result.smallIcon = library->Get("icon.small");
        result.libraryIcon = library->Get("icon.resource");
        result.programIcon = program->Get("icon.resource");

        xinput::PressKeys("Escape");
        std::optional<DWORD> exitCode = run.WaitForExit();
        ASSERT_TRUE(exitCode.has_value()) << "the program did not end";
        EXPECT_EQ(*exitCode, static_cast<DWORD>(VK_ESCAPE));
    }
};

TEST_F(LanguageLibrary, SuppliesTheDialogTheAboutTextAndTheIcon)
{
    LibraryRun full;
    ASSERT_NO_FATAL_FAILURE(RunWith(LANGDLL_FULL_PATH, full));

    EXPECT_EQ(full.dialog.caption, L"Uninstall Pellimor (language library)");
    ASSERT_EQ(full.dialog.controls.size(), 3u);
    EXPECT_EQ(full.dialog.controls[1].text, L"Uninstall Pellimor now");
    ASSERT_GE(full.systemMenu.size(), 3u);
    EXPECT_EQ(full.systemMenu[full.systemMenu.size() - 2].type, "separator");
    EXPECT_EQ(full.systemMenu.back(), (MenuItem { "string", "16", "&About (language library)..." }));

    ASSERT_NE(full.libraryIcon, "0x0") << "icon 128 did not load from the library";
    EXPECT_EQ(full.bigIcon, full.libraryIcon);
    EXPECT_EQ(full.smallIcon, full.libraryIcon);
    EXPECT_NE(full.bigIcon, full.programIcon) << "the icon came from the executable";
}

TEST_F(LanguageLibrary, WithoutTheAboutStringLosesOnlyTheSeparatorAndTheAboutEntry)
{
    LibraryRun full, noAboutString;
    ASSERT_NO_FATAL_FAILURE(RunWith(LANGDLL_FULL_PATH, full));
    ASSERT_NO_FATAL_FAILURE(RunWith(LANGDLL_NO_ABOUT_STRING_PATH, noAboutString));

    ASSERT_GE(full.systemMenu.size(), 2u);
    std::vector<MenuItem> systemItems(full.systemMenu.begin(), full.systemMenu.end() - 2);
    EXPECT_EQ(noAboutString.systemMenu, systemItems);
    EXPECT_EQ(noAboutString.dialog, full.dialog);
    EXPECT_EQ(noAboutString.bigIcon, noAboutString.libraryIcon);
    EXPECT_EQ(noAboutString.smallIcon, noAboutString.libraryIcon);
}

TEST_F(LanguageLibrary, WithoutTheMainDialogEndsAtOnceWithNoWindow)
{
    ASSERT_FALSE(FirstLanguageAbbreviation().empty()) << "the user's UI language has no abbreviation";
    ScratchInstall install(L"langdll-no-main-dialog");
    ASSERT_TRUE(install.Ready());
    ASSERT_TRUE(install.AddLanguageLibrary(testpaths::FromUnix(LANGDLL_NO_MAIN_DIALOG_PATH)));
    ProgramRun run(L"", install.Executable());
    ASSERT_TRUE(run.Started());

    bool windowSeen = false;
    std::optional<DWORD> exitCode;
    WaitUntil([&] {
        windowSeen = windowSeen || HasVisibleWindow(run);
        return (exitCode = run.WaitForExit(0)).has_value();
    });
    ASSERT_TRUE(exitCode.has_value()) << "the program did not end by itself";
    EXPECT_EQ(*exitCode, 0u);
    EXPECT_FALSE(windowSeen);
}

} // namespace
