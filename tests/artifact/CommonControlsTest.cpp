// The program's manifest binds it to version 6 of the common controls, read inside the running program.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "Probe.h"
#include "ProgramRun.h"

namespace {

// Version 6 is the side-by-side assembly of this name, and only a manifest that names it has
// comctl32 loaded from there. Wine 8's comctl32 answers DllGetVersion with 5.81 from either
// place, so the assembly that the module came from is what tells the versions apart.
const char COMMON_CONTROLS_6_ASSEMBLY[] = "\\winsxs\\amd64_microsoft.windows.common-controls_6595b64144ccf1df_6.0.";

bool FromCommonControls6Assembly(std::string modulePath)
{
    std::transform(modulePath.begin(), modulePath.end(), modulePath.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return modulePath.find(COMMON_CONTROLS_6_ASSEMBLY) != std::string::npos;
}

std::string ModulePath(HMODULE hModule)
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(hModule, path, MAX_PATH);
    return path;
}

} // namespace

TEST(CommonControls, RunningProgramHasVersion6Loaded)
{
    ProgramRun run;
    ASSERT_TRUE(run.Started());
    HWND hDialog = run.WaitForMainWindow();
    ASSERT_NE(hDialog, nullptr);
    auto report = ProbeWindow(run, hDialog);
    ASSERT_TRUE(report.has_value());
    EXPECT_TRUE(FromCommonControls6Assembly(report->Get("comctl32.path")))
        << "comctl32 " << report->Get("comctl32.version") << " from " << report->Get("comctl32.path");
}

// The same lookup in this test program, which carries no manifest, gets the system's version 5.
TEST(CommonControls, ProcessWithoutTheManifestGetsTheSystemsVersion)
{
    HMODULE hComctl = LoadLibraryW(L"comctl32.dll");
    ASSERT_NE(hComctl, nullptr);
    std::string path = ModulePath(hComctl);
    FreeLibrary(hComctl);
    EXPECT_FALSE(FromCommonControls6Assembly(path)) << path;
}
