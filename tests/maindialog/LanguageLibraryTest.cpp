// A language resource library beside the program, named after it with the abbreviation of the
// first language it tries or with "LOC", supplies the dialog, the About entry's text and the icon;
// the first language's library comes before the "LOC" one and is released by the exit processing;
// without the dialog's template the program ends at once, without its string only the About entry
// goes, without its icon the window has no icon of its own.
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

// The names that the program looks for first and second, for the user UI languages that the test
// knows; the second is null where the primary language's default locale is the first one again.
struct LibraryNames {
    LANGID language;
    const wchar_t* first;
    const wchar_t* second;
};
const LibraryNames LIBRARY_NAMES[] = {
    { MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), L"UninstallPellimorENU.dll", nullptr },
    { MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_UK), L"UninstallPellimorENG.dll", L"UninstallPellimorENU.dll" },
    { MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), L"UninstallPellimorDEU.dll", nullptr },
    { MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN_AUSTRIAN), L"UninstallPellimorDEA.dll", L"UninstallPellimorDEU.dll" },
    { MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH), L"UninstallPellimorFRA.dll", nullptr },
};
// The name that the program looks for last, for the system default locale.
const wchar_t LOC_LIBRARY_NAME[] = L"UninstallPellimorLOC.dll";

const LibraryNames* NamesForUserLanguage()
{
    for (const LibraryNames& names : LIBRARY_NAMES)
        if (names.language == GetUserDefaultUILanguage())
            return &names;
    return nullptr;
}

// The first name for Wine's user UI language, or "" when the test does not know it.
std::wstring FirstLibraryName()
{
    const LibraryNames* names = NamesForUserLanguage();
    return names != nullptr ? names->first : L"";
}

// The second name for Wine's user UI language, or "" when there is none of its own.
std::wstring SecondLibraryName()
{
    const LibraryNames* names = NamesForUserLanguage();
    return names != nullptr && names->second != nullptr ? names->second : L"";
}

// A library to install, under the file name it gets beside the program.
struct Library {
    std::string unixPath;
    std::wstring fileName;
};

// The text of a small file, or "" when it cannot be read.
std::string FileText(const std::wstring& path)
{
    HANDLE hFile = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return "";
    char text[64];
    DWORD read = 0;
    BOOL ok = ReadFile(hFile, text, sizeof(text), &read, nullptr);
    CloseHandle(hFile);
    return ok ? std::string(text, read) : "";
}

bool HasVisibleWindow(const ProgramRun& run)
{
    std::vector<HWND> windows = run.TopLevelWindows();
    return std::any_of(windows.begin(), windows.end(), [](HWND hWnd) { return IsWindowVisible(hWnd) != FALSE; });
}

class LanguageLibrary : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(FirstLibraryName(), L"")
            << "no library name known for the user UI language 0x" << std::hex << GetUserDefaultUILanguage();
    }

    // Installs the program with the library under the name that it looks for first.
    void RunWith(const std::string& unixLibraryPath, LibraryRun& result)
    {
        RunWith({ { unixLibraryPath, FirstLibraryName() } }, result);
    }

    // Installs the program with the libraries, runs it until its dialog is open and reads it; the
    // program is to load the first of them.
    void RunWith(const std::vector<Library>& libraries, LibraryRun& result)
    {
        ScratchInstall install(L"langdll");
        ASSERT_TRUE(install.Ready());
        for (const Library& library : libraries)
            ASSERT_TRUE(install.AddLanguageLibrary(testpaths::FromUnix(library.unixPath), library.fileName));
        ProgramRun run(L"", install.Executable());
        HWND hDlg = run.WaitForWindow(L"Uninstall Pellimor (language library)");
        ASSERT_NE(hDlg, nullptr) << "the language library's dialog did not open";
        result.dialog = TakeSnapshot(hDlg);

        std::optional<ProbeReport> library = ProbeWindow(run, hDlg, libraries.front().fileName);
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

TEST_F(LanguageLibrary, NamedLocForTheSystemDefaultLocaleSuppliesTheDialogAndTheIcon)
{
    LibraryRun loc;
    ASSERT_NO_FATAL_FAILURE(RunWith({ { LANGDLL_FULL_PATH, LOC_LIBRARY_NAME } }, loc));

    EXPECT_EQ(loc.dialog.caption, L"Uninstall Pellimor (language library)");
    ASSERT_NE(loc.libraryIcon, "0x0") << "icon 128 did not load from the library";
    EXPECT_EQ(loc.bigIcon, loc.libraryIcon);
}

// The library without the About string is the "LOC" one: an About entry shows that the first
// language's library was taken.
TEST_F(LanguageLibrary, TheFirstLanguagesLibraryComesBeforeTheLocOne)
{
    LibraryRun both;
    ASSERT_NO_FATAL_FAILURE(RunWith(
        { { LANGDLL_FULL_PATH, FirstLibraryName() }, { LANGDLL_NO_ABOUT_STRING_PATH, LOC_LIBRARY_NAME } }, both));

    ASSERT_FALSE(both.systemMenu.empty());
    EXPECT_EQ(both.systemMenu.back(), (MenuItem { "string", "16", "&About (language library)..." }));
}

// The library without the About string is the "LOC" one again. Wine's UI languages follow the
// locale that it is started in; the run maindialog_second_locale starts it in one with a second name.
TEST_F(LanguageLibrary, TheSecondLocalesLibraryComesBeforeTheLocOne)
{
    if (SecondLibraryName().empty())
        GTEST_SKIP() << "the user UI language 0x" << std::hex << GetUserDefaultUILanguage()
                     << " is its primary language's default locale: it has no second name";
    LibraryRun both;
    ASSERT_NO_FATAL_FAILURE(RunWith(
        { { LANGDLL_FULL_PATH, SecondLibraryName() }, { LANGDLL_NO_ABOUT_STRING_PATH, LOC_LIBRARY_NAME } }, both));

    EXPECT_EQ(both.dialog.caption, L"Uninstall Pellimor (language library)");
    ASSERT_FALSE(both.systemMenu.empty());
    EXPECT_EQ(both.systemMenu.back(), (MenuItem { "string", "16", "&About (language library)..." }));
}

// The library notes beside itself whether FreeLibrary unloaded it or the end of the process did.
TEST_F(LanguageLibrary, IsReleasedByTheExitProcessing)
{
    ScratchInstall install(L"langdll-unload");
    ASSERT_TRUE(install.Ready());
    ASSERT_TRUE(install.AddLanguageLibrary(testpaths::FromUnix(LANGDLL_UNLOAD_NOTE_PATH), FirstLibraryName()));
    ProgramRun run(L"", install.Executable());
    ASSERT_NE(run.WaitForWindow(L"Uninstall Pellimor (language library)"), nullptr);

    xinput::PressKeys("Escape");
    ASSERT_TRUE(run.WaitForExit().has_value()) << "the program did not end";

    std::wstring folder = install.Executable().substr(0, install.Executable().find_last_of(L'\\'));
    EXPECT_EQ(FileText(folder + L"\\" + FirstLibraryName() + L".unload"), "FreeLibrary");
}

TEST_F(LanguageLibrary, WithoutTheIconLeavesTheWindowWithoutIconsAndTheDialogWorking)
{
    LibraryRun full, noIcon;
    ASSERT_NO_FATAL_FAILURE(RunWith(LANGDLL_FULL_PATH, full));
    ASSERT_NO_FATAL_FAILURE(RunWith(LANGDLL_NO_ICON_PATH, noIcon));

    EXPECT_EQ(noIcon.libraryIcon, "0x0") << "the library has an icon 128";
    EXPECT_EQ(noIcon.bigIcon, "0x0");
    EXPECT_EQ(noIcon.smallIcon, "0x0");
    EXPECT_EQ(noIcon.dialog, full.dialog);
    EXPECT_EQ(noIcon.systemMenu, full.systemMenu);
}

TEST_F(LanguageLibrary, WithoutTheMainDialogEndsAtOnceWithNoWindow)
{
    ScratchInstall install(L"langdll-no-main-dialog");
    ASSERT_TRUE(install.Ready());
    ASSERT_TRUE(install.AddLanguageLibrary(testpaths::FromUnix(LANGDLL_NO_MAIN_DIALOG_PATH), FirstLibraryName()));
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
