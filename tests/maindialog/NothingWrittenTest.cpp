// A run of the program writes nothing: its registry key is never created and no file appears
// beside the executable or in the Windows folder.
#include <gtest/gtest.h>

#include "ProgramRun.h"
#include "ScratchInstall.h"
#include "XInput.h"

namespace {

const wchar_t REGISTRY_KEY[] = L"Local AppWizard-Generated Applications";

struct RegistryPlace {
    const char* name;
    HKEY root;
    REGSAM view;
};

// Each root is read in both its 32-bit and 64-bit registry view, so a key written under either
// redirection is found.
const RegistryPlace REGISTRY_PLACES[] = {
    { "HKCU 32-bit view", HKEY_CURRENT_USER, KEY_WOW64_32KEY },
    { "HKCU 64-bit view", HKEY_CURRENT_USER, KEY_WOW64_64KEY },
    { "HKLM 32-bit view", HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY },
    { "HKLM 64-bit view", HKEY_LOCAL_MACHINE, KEY_WOW64_64KEY },
};

// Opens Software plus the key name with KEY_READ and the place's view flag; any failure to open
// counts as "no key", and a key that opens is closed at once.
bool KeyExists(const RegistryPlace& place)
{
    std::wstring path = std::wstring(L"Software\\") + REGISTRY_KEY;
    HKEY hKey = nullptr;
    if (RegOpenKeyExW(place.root, path.c_str(), 0, KEY_READ | place.view, &hKey) != ERROR_SUCCESS)
        return false;
    RegCloseKey(hKey);
    return true;
}

std::wstring WindowsFolderIniFile()
{
    wchar_t folder[MAX_PATH] = L"";
    GetWindowsDirectoryW(folder, MAX_PATH);
    return std::wstring(folder) + L"\\UninstallPellimor.INI";
}

// A path counts as present whenever attributes can be read, so a folder of that name counts as
// well.
bool FileExists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Runs the scratch copy until its dialog is open, then ends it with Esc.
void RunAndClose(const ScratchInstall& install)
{
    ProgramRun run(L"", install.Executable());
    ASSERT_NE(run.WaitForMainWindow(), nullptr) << "the main dialog did not open";
    xinput::PressKeys("Escape");
    // Waiting for the exit lets anything the program writes while ending be seen by the checks
    // after the run.
    ASSERT_TRUE(run.WaitForExit().has_value()) << "the program did not end";
}

TEST(NothingWritten, NeitherTheRegistryKeyNorAnIniFileIsCreated)
{
    // These checks come first and stop the test, since a key or file left from before would make
    // the checks after the run prove nothing.
    for (const RegistryPlace& place : REGISTRY_PLACES)
        ASSERT_FALSE(KeyExists(place)) << "the key is there before the run in " << place.name;
    ASSERT_FALSE(FileExists(WindowsFolderIniFile()));
    ScratchInstall install(L"nothing-written-registry");
    ASSERT_TRUE(install.Ready());

    ASSERT_NO_FATAL_FAILURE(RunAndClose(install));

    for (const RegistryPlace& place : REGISTRY_PLACES)
        EXPECT_FALSE(KeyExists(place)) << "the run created the key in " << place.name;
    EXPECT_FALSE(FileExists(WindowsFolderIniFile()));
}

TEST(NothingWritten, NoFileAppearsBesideTheProgram)
{
    ScratchInstall install(L"nothing-written-files");
    ASSERT_TRUE(install.Ready());
    // The folder's names are compared as sets, so any file added or removed by the run fails the
    // test.
    std::set<std::wstring> before = install.Files();

    ASSERT_NO_FATAL_FAILURE(RunAndClose(install));

    EXPECT_EQ(install.Files(), before);
}

} // namespace
