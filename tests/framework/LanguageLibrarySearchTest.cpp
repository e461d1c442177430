// The start-up's search for a language resource library, run in this process with the locales,
// the executable's path and the loader answered through the test program's import table: the five
// locales in their order, "LOC" for the system default, a locale without an abbreviation and a name
// too long to form passed over, the first library that loads kept, and that library released by
// the exit processing.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Afx.h"
#include "ImportHook.h"

namespace {

CWinApp application(L"UninstallPellimor");

// What the platform answers during one search.
struct Answers {
    LANGID userLanguage = 0;
    LANGID systemLanguage = 0;
    std::wstring executable;
    // The abbreviation to give for a locale instead of Windows' own; "" for none at all.
    std::vector<std::pair<LCID, std::wstring>> abbreviations;
    // The one library name that loads; "" when none does.
    std::wstring loadingName;
};

Answers answers;
std::vector<std::wstring> namesTried;
std::vector<HMODULE> librariesFreed;
void* originalGetLocaleInfo = nullptr;

// A module that a test may hand out as a loaded library: the test program itself.
HMODULE LoadedLibrary()
{
    return GetModuleHandleW(nullptr);
}

LANGID WINAPI AnswerUserLanguage()
{
    return answers.userLanguage;
}

LANGID WINAPI AnswerSystemLanguage()
{
    return answers.systemLanguage;
}

DWORD WINAPI AnswerModuleFileName(HMODULE, LPWSTR buffer, DWORD size)
{
    lstrcpynW(buffer, answers.executable.c_str(), static_cast<int>(size));
    return static_cast<DWORD>(std::min<size_t>(answers.executable.size(), size));
}

int WINAPI AnswerLocaleInfo(LCID locale, LCTYPE type, LPWSTR buffer, int size)
{
    for (const auto& [answeredLocale, abbreviation] : answers.abbreviations) {
        if (answeredLocale != locale || type != LOCALE_SABBREVLANGNAME)
            continue;
        if (abbreviation.empty() || static_cast<int>(abbreviation.size()) >= size)
            return 0;
        lstrcpyW(buffer, abbreviation.c_str());
        return static_cast<int>(abbreviation.size()) + 1;
    }
    return reinterpret_cast<decltype(&::GetLocaleInfoW)>(originalGetLocaleInfo)(locale, type, buffer, size);
}

HMODULE WINAPI RecordLoad(LPCWSTR name, HANDLE, DWORD)
{
    namesTried.push_back(name);
    return name == answers.loadingName ? LoadedLibrary() : nullptr;
}

BOOL WINAPI RecordFree(HMODULE hModule)
{
    librariesFreed.push_back(hModule);
    return TRUE;
}

// The program's folder, 259 characters with the executable's name: the longest path that starts.
const std::wstring LONGEST_FOLDER = L"C:\\" + std::wstring(234, L'p');
const std::wstring LONGEST_STEM = LONGEST_FOLDER + L"\\UninstallPellimor";

class LanguageLibrarySearch : public testing::Test {
protected:
    void SetUp() override
    {
        answers = Answers();
        answers.executable = L"C:\\Program Files\\Pellimor\\UninstallPellimor.exe";
        namesTried.clear();
        librariesFreed.clear();
        Hook("GetUserDefaultUILanguage", &AnswerUserLanguage);
        Hook("GetSystemDefaultUILanguage", &AnswerSystemLanguage);
        Hook("GetModuleFileNameW", &AnswerModuleFileName);
        originalGetLocaleInfo = Hook("GetLocaleInfoW", &AnswerLocaleInfo);
        Hook("LoadLibraryExW", &RecordLoad);
        Hook("FreeLibrary", &RecordFree);
    }

    void TearDown() override
    {
        // Forgets the library a test had loaded, while the hooks still keep it from being freed.
        AfxGetApp()->ExitInstance();
        m_hooks.clear();
        AfxSetResourceHandle(LoadedLibrary());
    }

    // Runs the start-up's part that searches; returns the resource module it leaves.
    HINSTANCE Search()
    {
        AfxSetResourceHandle(nullptr);
        AfxGetApp()->InitInstance();
        return AfxGetResourceHandle();
    }

    template <typename Function> void* Hook(const char* name, Function replacement)
    {
        m_hooks.push_back(
            std::make_unique<ScopedImportHook>("kernel32.dll", name, reinterpret_cast<void*>(replacement)));
        EXPECT_TRUE(m_hooks.back()->Installed()) << name << " is not in the import table";
        return m_hooks.back()->Original();
    }

    std::vector<std::unique_ptr<ScopedImportHook>> m_hooks;
};

const LANGID GERMAN_AUSTRIA = MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN_AUSTRIAN);
const LANGID FRENCH_CANADA = MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH_CANADIAN);

TEST_F(LanguageLibrarySearch, TriesTheUsersTheirPrimaryTheSystemsTheirPrimaryThenLocInThatOrder)
{
    answers.userLanguage = GERMAN_AUSTRIA;
    answers.systemLanguage = FRENCH_CANADA;

    EXPECT_EQ(Search(), nullptr) << "no library loaded, yet a resource module was set";

    const std::vector<std::wstring> expected = {
        L"C:\\Program Files\\Pellimor\\UninstallPellimorDEA.dll",
        L"C:\\Program Files\\Pellimor\\UninstallPellimorDEU.dll",
        L"C:\\Program Files\\Pellimor\\UninstallPellimorFRC.dll",
        L"C:\\Program Files\\Pellimor\\UninstallPellimorFRA.dll",
        L"C:\\Program Files\\Pellimor\\UninstallPellimorLOC.dll",
    };
    EXPECT_EQ(namesTried, expected);
}

TEST_F(LanguageLibrarySearch, StopsAtTheFirstLibraryThatLoadsAndMakesItTheResourceModule)
{
    answers.userLanguage = GERMAN_AUSTRIA;
    answers.systemLanguage = FRENCH_CANADA;
    answers.loadingName = L"C:\\Program Files\\Pellimor\\UninstallPellimorFRC.dll";

    EXPECT_EQ(Search(), LoadedLibrary());

    ASSERT_FALSE(namesTried.empty());
    EXPECT_EQ(namesTried.size(), 3u);
    EXPECT_EQ(namesTried.back(), answers.loadingName);
}

TEST_F(LanguageLibrarySearch, PassesOverALocaleWithoutAnAbbreviation)
{
    answers.userLanguage = GERMAN_AUSTRIA;
    answers.systemLanguage = FRENCH_CANADA;
    answers.abbreviations = { { MAKELCID(GERMAN_AUSTRIA, SORT_DEFAULT), L"" } };

    Search();

    ASSERT_FALSE(namesTried.empty());
    EXPECT_EQ(namesTried.front(), L"C:\\Program Files\\Pellimor\\UninstallPellimorDEU.dll");
    EXPECT_EQ(namesTried.size(), 4u);
}

// Windows' abbreviations have three letters; a longer one is what makes a name of more than 273
// characters from a path that starts.
TEST_F(LanguageLibrarySearch, PassesOverANameOfMoreThan273CharactersButTriesOneOf273)
{
    answers.executable = LONGEST_STEM + L".exe";
    ASSERT_EQ(answers.executable.size(), 259u);
    answers.userLanguage = GERMAN_AUSTRIA;
    answers.systemLanguage = FRENCH_CANADA;
    const std::wstring fifteenLetters = L"ABCDEFGHIJKLMNO", fourteenLetters = L"ABCDEFGHIJKLMN";
    answers.abbreviations = { { MAKELCID(GERMAN_AUSTRIA, SORT_DEFAULT), fifteenLetters },
        { MAKELCID(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), SORT_DEFAULT), fourteenLetters } };

    const std::wstring nameOf273 = LONGEST_STEM + fourteenLetters + L".dll";
    ASSERT_EQ(nameOf273.size(), 273u);

    Search();

    ASSERT_FALSE(namesTried.empty());
    EXPECT_EQ(namesTried.front(), nameOf273);
    EXPECT_EQ(namesTried.size(), 4u);
}

TEST_F(LanguageLibrarySearch, TheExitProcessingReleasesTheLoadedLibraryOnce)
{
    answers.userLanguage = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
    answers.systemLanguage = answers.userLanguage;
    answers.loadingName = L"C:\\Program Files\\Pellimor\\UninstallPellimorENU.dll";
    ASSERT_EQ(Search(), LoadedLibrary());

    AfxGetApp()->ExitInstance();
    AfxGetApp()->ExitInstance();

    EXPECT_EQ(librariesFreed, std::vector<HMODULE> { LoadedLibrary() });
}

TEST_F(LanguageLibrarySearch, TheExitProcessingReleasesNothingWhenNoLibraryLoaded)
{
    answers.userLanguage = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
    answers.systemLanguage = answers.userLanguage;
    ASSERT_EQ(Search(), nullptr);

    AfxGetApp()->ExitInstance();

    EXPECT_TRUE(librariesFreed.empty());
}

} // namespace
