// The uninstall button when memory runs out part-way through a click, on the real dialog in this
// process: the failure is reported as "Out of memory.", what was started before it stays started,
// nothing after it runs, and the dialog stays open for the next click.
#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "DialogThread.h"
#include "FailingAllocator.h"
#include "MessageBoxContents.h"
#include "OpenKeyHandles.h"
#include "RecorderLog.h"
#include "Registry.h"
#include "UninstallPellimorDlg.h"
#include "UninstallPlaces.h"

namespace {

// The shell and the message box keep keys of their own open: only Pellimor's keys are the reader's.
const wchar_t PELLIMOR_KEY_NAME[] = L"\\Pellimor_is1";

enum class Uninstaller { Machine, User };

struct FailingStep {
    const char* during;
    // What the click has started before memory runs out.
    std::vector<Uninstaller> started;
};

// The allocations of one click, in order, with one command under the machine, which lookups 1 and
// 3 find, and one under the user, which lookup 2 finds.
const FailingStep FAILING_STEPS[] = {
    { "while the product word is widened", {} },
    { "while key path 0 is formatted", {} },
    { "while key path 1 is formatted", {} },
    { "during lookup 1", {} },
    { "during lookup 2", { Uninstaller::Machine } },
    { "during lookup 3", { Uninstaller::Machine, Uninstaller::User } },
};

class UninstallOutOfMemoryTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_registry.SetString(HKEY_LOCAL_MACHINE, NATIVE_KEY_PATH, UNINSTALL_STRING_VALUE, Path(Uninstaller::Machine));
        m_registry.SetString(HKEY_CURRENT_USER, NATIVE_KEY_PATH, UNINSTALL_STRING_VALUE, Path(Uninstaller::User));
        m_openKeysBefore = OpenKeyHandleCount(PELLIMOR_KEY_NAME);
    }

    std::wstring Path(Uninstaller uninstaller)
    {
        return m_log.InstallRecorder(
            uninstaller == Uninstaller::Machine ? L"Machine\\unins000.exe" : L"User\\unins000.exe");
    }

    // Clicks the uninstall button with the n-th string allocation of the click failing.
    void Click(int nFailing)
    {
        m_log.Clear();
        m_allocator.FailOnThread(m_dialog.ThreadId(), nFailing);
        PostMessageW(GetDlgItem(m_dialog.Dialog(), 1000), BM_CLICK, 0, 0);
    }

    // The command lines of the recorders started since the click, in the order they started.
    std::vector<std::wstring> StartedCommandLines(size_t expectedCount)
    {
        std::vector<std::wstring> commandLines;
        for (const RecorderRecord& record : m_log.RecordsOnceSettled(expectedCount))
            commandLines.push_back(record.commandLine);
        return commandLines;
    }

    // The command lines that the shell gives these uninstallers: their paths, quoted.
    std::vector<std::wstring> CommandLines(const std::vector<Uninstaller>& uninstallers)
    {
        std::vector<std::wstring> commandLines;
        for (Uninstaller uninstaller : uninstallers)
            commandLines.push_back(L"\"" + Path(uninstaller) + L"\"");
        return commandLines;
    }

    RecorderLog m_log;
    ScopedRegistry m_registry;
    FailingAllocator m_allocator;
    CUninstallPellimorDlg m_mainDialog;
    DialogThread m_dialog { m_mainDialog };
    std::optional<size_t> m_openKeysBefore;
};

TEST_F(UninstallOutOfMemoryTest, EachFailingAllocationIsReportedAndTheNextClickWorks)
{
    ASSERT_NE(m_dialog.Dialog(), nullptr) << "the dialog did not open";
    ASSERT_TRUE(m_openKeysBefore.has_value()) << "the handle table cannot be read";
    const int nAllocations = static_cast<int>(std::size(FAILING_STEPS));
    for (int nFailing = 1; nFailing <= nAllocations; ++nFailing) {
        const FailingStep& step = FAILING_STEPS[nFailing - 1];
        SCOPED_TRACE(std::string("memory runs out ") + step.during);
        Click(nFailing);

        HWND hBox = m_dialog.WaitForMessageBox();
        ASSERT_NE(hBox, nullptr) << "nothing was reported";
        MessageBoxContents box = ReadMessageBox(hBox);
        EXPECT_EQ(box.text, L"Out of memory.");
        EXPECT_EQ(box.icon, LoadIconW(nullptr, IDI_EXCLAMATION));
        EXPECT_TRUE(box.topmost);
        ASSERT_TRUE(CloseMessageBox(hBox));

        // A lookup that found its command would have asked for memory: none came after the failure.
        EXPECT_EQ(m_allocator.Attempts(), nFailing) << "the handler went on after the failure";
        EXPECT_TRUE(m_dialog.IsRunning() && IsWindowVisible(m_dialog.Dialog())) << "the dialog closed";
        EXPECT_EQ(OpenKeyHandleCount(PELLIMOR_KEY_NAME), m_openKeysBefore) << "a key stayed open";
        EXPECT_EQ(StartedCommandLines(step.started.size()), CommandLines(step.started));
    }

    // The click after the last failing one meets no failure: it starts both commands again, the
    // machine's once, and ends the dialog.
    Click(nAllocations + 1);
    EXPECT_EQ(m_dialog.WaitForEnd(), IDOK);
    EXPECT_FALSE(m_allocator.HasFailed());
    EXPECT_EQ(m_allocator.Attempts(), nAllocations);
    EXPECT_EQ(StartedCommandLines(2), CommandLines({ Uninstaller::Machine, Uninstaller::User }));
}

} // namespace
