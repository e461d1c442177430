// Ending the main dialog by any way but its uninstall button starts none of the registered
// uninstall commands, also after the About box has been open and closed; on the real program under
// Wine, with stand-in uninstallers registered where the button would find them.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <tuple>

#include "ProgramRun.h"
#include "RecorderLog.h"
#include "Registry.h"
#include "SystemMenu.h"
#include "UninstallPlaces.h"
#include "WindowState.h"
#include "XInput.h"

namespace {

struct EndWay {
    const char* name;
    std::function<void(const ProgramRun& run, HWND hMain)> end;
    // The first parameter of the last message that the modal loop took: Close turns into the
    // IDCANCEL command that the dialog manager posts.
    DWORD exitCode;
};

void PrintTo(const EndWay& way, std::ostream* os)
{
    *os << way.name;
}

// Close in the system menu, chosen by its access key as the entry "&Close" offers.
void ChooseClose(const ProgramRun& run, HWND hMain)
{
    ASSERT_NE(OpenSystemMenu(run, hMain, MenuInput::Keyboard), nullptr) << "the system menu did not open";
    xinput::PressKeys("c");
}

void ClickCloseButton(const ProgramRun&, HWND hMain)
{
    ASSERT_TRUE(xinput::ClickNonClientPart(hMain, HTCLOSE)) << "no close button in the title bar";
}

const EndWay END_WAYS[] = {
    { "Escape", [](const ProgramRun&, HWND) { xinput::PressKeys("Escape"); }, VK_ESCAPE },
    { "AltF4", [](const ProgramRun&, HWND) { xinput::PressKeys("alt+F4"); }, IDCANCEL },
    { "CloseInTheSystemMenu", &ChooseClose, IDCANCEL },
    { "CloseButton", &ClickCloseButton, IDCANCEL },
};

class EndingStartsNothing : public testing::TestWithParam<std::tuple<EndWay, bool>> {
protected:
    // A command under the machine and one under the user: the button would start both.
    void SetUp() override
    {
        m_registry.SetString(HKEY_LOCAL_MACHINE, NATIVE_KEY_PATH, UNINSTALL_STRING_VALUE,
            m_log.InstallRecorder(L"Machine\\unins000.exe"));
        m_registry.SetString(
            HKEY_CURRENT_USER, NATIVE_KEY_PATH, UNINSTALL_STRING_VALUE, m_log.InstallRecorder(L"User\\unins000.exe"));
    }

    RecorderLog m_log;
    ScopedRegistry m_registry;
};

TEST_P(EndingStartsNothing, AndEndsTheProgramAsCancelDoes)
{
    const auto& [way, aboutBoxFirst] = GetParam();
    ProgramRun run;
    HWND hMain = run.WaitForMainWindow();
    ASSERT_NE(hMain, nullptr) << "the main dialog did not open";
    if (aboutBoxFirst) {
        HWND hAbout = OpenAboutBox(run, hMain, MenuInput::Keyboard);
        ASSERT_NE(hAbout, nullptr) << "the About box did not open";
        xinput::PressKeys("Escape");
        // The main dialog is enabled and active again before the box's window is destroyed.
        ASSERT_TRUE(WaitUntilGone(hAbout));
    }

    way.end(run, hMain);

    EXPECT_EQ(run.WaitForExit(), std::optional<DWORD>(way.exitCode));
    for (const RecorderRecord& record : m_log.RecordsOnceSettled(0))
        ADD_FAILURE() << "started: " << testing::PrintToString(record.commandLine);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, EndingStartsNothing, testing::Combine(testing::ValuesIn(END_WAYS), testing::Bool()),
    [](const testing::TestParamInfo<EndingStartsNothing::ParamType>& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_AfterTheAboutBox" : "");
    });

} // namespace
