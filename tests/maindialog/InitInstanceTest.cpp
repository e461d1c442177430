// The application's InitInstance, on the program's own theApp linked into this test program: what
// it hands InitCommonControlsEx, that the language library is looked for next, that the registry
// key is named before the main dialog opens as the main window, and what it leaves behind, also
// when the main dialog cannot be shown. Calls are seen through the test program's import table;
// a second thread ends the dialog as "Cancel" does.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ImportHook.h"
#include "InProcessApplication.h"
#include "TestPaths.h"
#include "ThreadWindow.h"
#include "UninstallPellimor.h"
#include "WaitUntil.h"

namespace {

const wchar_t REGISTRY_KEY[] = L"Local AppWizard-Generated Applications";
const wchar_t MAIN_DIALOG_CAPTION[] = L"Uninstall Pellimor";

const char INIT_COMMON_CONTROLS[] = "InitCommonControlsEx";
const char LANGUAGE_LIBRARY_SEARCH[] = "language library looked for";
const char MAIN_DIALOG_OPEN[] = "main dialog open as the main window";
const char MAIN_DIALOG_OPEN_ELSEHOW[] = "main dialog open, but not as the main window";

// One step that InitInstance was seen to take, with the registry key named at that moment.
struct Step {
    std::string what;
    std::wstring registryKey;

    bool operator==(const Step& other) const { return what == other.what && registryKey == other.registryKey; }
};

void PrintTo(const Step& step, std::ostream* os)
{
    *os << step.what << " (registry key " << testing::PrintToString(step.registryKey) << ")";
}

using InitCommonControlsExFunction = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
using LoadLibraryExWFunction = HMODULE(WINAPI*)(LPCWSTR, HANDLE, DWORD);

std::mutex stepsLock;
std::vector<Step> steps;
std::vector<INITCOMMONCONTROLSEX> controlRecords;
void* originalInitCommonControlsEx = nullptr;
void* originalLoadLibraryExW = nullptr;
// The language library's names start with the executable's path without its extension.
std::wstring languageLibraryStem;

// Records the step; one that repeats the last one, as the search's tries do, is recorded once.
void Record(const char* what)
{
    std::lock_guard<std::mutex> guard(stepsLock);
    if (steps.empty() || steps.back().what != what)
        steps.push_back({ what, static_cast<LPCWSTR>(theApp.m_strRegistryKey) });
}

BOOL WINAPI RecordInitCommonControlsEx(const INITCOMMONCONTROLSEX* pRecord)
{
    {
        std::lock_guard<std::mutex> guard(stepsLock);
        controlRecords.push_back(*pRecord);
    }
    Record(INIT_COMMON_CONTROLS);
    return reinterpret_cast<InitCommonControlsExFunction>(originalInitCommonControlsEx)(pRecord);
}

HMODULE WINAPI RecordLoadLibraryExW(LPCWSTR lpLibFileName, HANDLE hFile, DWORD dwFlags)
{
    if (lpLibFileName != nullptr && std::wstring(lpLibFileName).rfind(languageLibraryStem, 0) == 0)
        Record(LANGUAGE_LIBRARY_SEARCH);
    return reinterpret_cast<LoadLibraryExWFunction>(originalLoadLibraryExW)(lpLibFileName, hFile, dwFlags);
}

class InitInstanceTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_initCommonControlsHook.Installed());
        ASSERT_TRUE(m_loadLibraryHook.Installed());
        originalInitCommonControlsEx = m_initCommonControlsHook.Original();
        originalLoadLibraryExW = m_loadLibraryHook.Original();
        std::wstring program(MAX_PATH, L'\0');
        program.resize(GetModuleFileNameW(nullptr, program.data(), MAX_PATH));
        languageLibraryStem = program.substr(0, program.rfind(L'.'));
        DiscardQuitMessage();
        // As the framework's start-up leaves the application: no registry key named yet.
        theApp.m_strRegistryKey.Empty();
        std::lock_guard<std::mutex> guard(stepsLock);
        steps.clear();
        controlRecords.clear();
    }

    // Runs InitInstance on this thread while a second one notes the main dialog, if it opens, and
    // ends it.
    BOOL RunInitInstance()
    {
        DWORD threadId = GetCurrentThreadId();
        std::atomic<bool> returned { false };
        std::thread ender([threadId, &returned] {
            HWND hDialog = nullptr;
            WaitUntil(
                [&] { return returned || (hDialog = FindThreadWindow(threadId, MAIN_DIALOG_CAPTION)) != nullptr; });
            if (hDialog == nullptr)
                return;
            CWnd* pMainWnd = theApp.m_pMainWnd;
            bool isMainWindow = pMainWnd != nullptr && pMainWnd == CWnd::FromHandlePermanent(hDialog);
            Record(isMainWindow ? MAIN_DIALOG_OPEN : MAIN_DIALOG_OPEN_ELSEHOW);
            PostMessageW(hDialog, WM_COMMAND, IDCANCEL, 0);
        });
        BOOL bResult = theApp.InitInstance();
        returned = true;
        ender.join();
        return bResult;
    }

    static std::vector<Step> Steps()
    {
        std::lock_guard<std::mutex> guard(stepsLock);
        return steps;
    }

    static std::vector<INITCOMMONCONTROLSEX> ControlRecords()
    {
        std::lock_guard<std::mutex> guard(stepsLock);
        return controlRecords;
    }

    ScopedImportHook m_initCommonControlsHook { "comctl32.dll", "InitCommonControlsEx",
        reinterpret_cast<void*>(&RecordInitCommonControlsEx) };
    ScopedImportHook m_loadLibraryHook { "kernel32.dll", "LoadLibraryExW",
        reinterpret_cast<void*>(&RecordLoadLibraryExW) };
};

} // namespace

TEST_F(InitInstanceTest, PreparesTheControlsThenTheResourcesThenTheKeyThenRunsTheMainDialog)
{
    BOOL bResult = RunInitInstance();

    std::vector<Step> expected = {
        { INIT_COMMON_CONTROLS, L"" },
        { LANGUAGE_LIBRARY_SEARCH, L"" },
        { MAIN_DIALOG_OPEN, REGISTRY_KEY },
    };
    EXPECT_EQ(Steps(), expected);
    std::vector<INITCOMMONCONTROLSEX> records = ControlRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].dwSize, 8u);
    EXPECT_EQ(records[0].dwICC, 0xFFu);

    EXPECT_FALSE(bResult);
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    EXPECT_EQ(std::wstring(theApp.m_strRegistryKey), REGISTRY_KEY);
    EXPECT_EQ(std::wstring(theApp.m_strProfileName), std::wstring(theApp.m_strAppName));
}

// No window was ever created, so the framework never cleared the main-window reference: only
// InitInstance itself can, before the dialog object goes.
TEST_F(InitInstanceTest, WithoutTheMainDialogsTemplateStillReturnsFalseAndLeavesNoMainWindow)
{
    HMODULE hLibrary = LoadLibraryW(testpaths::FromUnix(LANGDLL_NO_MAIN_DIALOG_PATH).c_str());
    ASSERT_NE(hLibrary, nullptr);
    AfxSetResourceHandle(hLibrary);

    BOOL bResult = RunInitInstance();

    AfxSetResourceHandle(GetModuleHandleW(nullptr));
    FreeLibrary(hLibrary);
    EXPECT_FALSE(bResult);
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    std::vector<Step> expected = { { INIT_COMMON_CONTROLS, L"" }, { LANGUAGE_LIBRARY_SEARCH, L"" } };
    EXPECT_EQ(Steps(), expected);
}
