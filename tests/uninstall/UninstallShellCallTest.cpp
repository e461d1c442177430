// How the uninstall button hands a found command to the shell, seen at the real dialog's call in
// this process: the "open" verb, no owner window, the whole text as the file, no parameters, no
// working folder and the hidden show state, for every start.
#include <gtest/gtest.h>

#include <vector>

#include "DialogThread.h"
#include "RecorderLog.h"
#include "Registry.h"
#include "ShellExecuteLog.h"
#include "UninstallPellimorDlg.h"
#include "UninstallPlaces.h"

namespace {

TEST(UninstallShellCallTest, StartsEachCommandWholeWithTheOpenVerbHiddenAndNothingElse)
{
    RecorderLog log;
    ScopedRegistry registry;
    // A quoted path with a switch: the whole text is the file, nothing is split off as parameters.
    std::wstring machineCommand = L"\"" + log.InstallRecorder(L"Machine\\unins000.exe") + L"\" /LOG=\"x.log\"";
    std::wstring userCommand = log.InstallRecorder(L"User\\unins000.exe");
    registry.SetString(HKEY_LOCAL_MACHINE, NATIVE_KEY_PATH, UNINSTALL_STRING_VALUE, machineCommand);
    registry.SetString(HKEY_CURRENT_USER, NATIVE_KEY_PATH, UNINSTALL_STRING_VALUE, userCommand);
    CUninstallPellimorDlg mainDialog;
    DialogThread dialog(mainDialog);
    ASSERT_NE(dialog.Dialog(), nullptr) << "the dialog did not open";
    ShellExecuteLog shell(dialog.ThreadId());
    ASSERT_TRUE(shell.Hooked()) << "ShellExecuteW is not in the import table";

    PostMessageW(GetDlgItem(dialog.Dialog(), 1000), BM_CLICK, 0, 0);
    ASSERT_EQ(dialog.WaitForEnd(), IDOK);

    std::vector<ShellStart> starts = shell.Starts();
    ASSERT_EQ(starts.size(), 2u);
    const std::wstring expectedFiles[] = { machineCommand, userCommand };
    for (size_t i = 0; i < starts.size(); ++i) {
        SCOPED_TRACE("start " + std::to_string(i + 1));
        EXPECT_EQ(starts[i].owner, nullptr);
        EXPECT_EQ(starts[i].verb, L"open");
        EXPECT_EQ(starts[i].file, expectedFiles[i]);
        EXPECT_EQ(starts[i].parameters, std::nullopt);
        EXPECT_EQ(starts[i].directory, std::nullopt);
        EXPECT_EQ(starts[i].showCommand, SW_HIDE);
    }
    EXPECT_EQ(log.RecordsOnceSettled(2).size(), 2u);
}

} // namespace
