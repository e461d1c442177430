// How real keyboard and mouse input ends the main dialog, and so the program, with which exit
// code; arguments on the command line change neither the window nor the exit code.
#include <gtest/gtest.h>

#include <tuple>

#include "DialogSnapshot.h"
#include "Probe.h"
#include "ProgramRun.h"
#include "XInput.h"

namespace {

enum class Input { Keys, ClickCancel, ClickCloseButton };

struct EndCase {
    const char* name;
    Input input;
    const char* keys;
    // The first parameter of the last message that the modal loop took.
    DWORD exitCode;
};

void PrintTo(const EndCase& endCase, std::ostream* os)
{
    *os << endCase.name;
}

const EndCase END_CASES[] = {
    { "Escape", Input::Keys, "Escape", VK_ESCAPE },
    { "EnterRightAfterOpening", Input::Keys, "Return", VK_RETURN },
    { "SpaceOnCancel", Input::Keys, "space", VK_SPACE },
    { "EnterAfterTabHasWrappedBackToCancel", Input::Keys, "Tab Tab Return", VK_RETURN },
    { "PlainClickOnCancel", Input::ClickCancel, nullptr, 0 },
    // Close turns into WM_CLOSE, for which the dialog manager posts IDCANCEL to the dialog: that
    // posted WM_COMMAND, whose first parameter is IDCANCEL, is the last message taken.
    { "CloseButtonOfTheTitleBar", Input::ClickCloseButton, nullptr, IDCANCEL },
    { "AltF4", Input::Keys, "alt+F4", IDCANCEL },
};

const wchar_t* const COMMAND_LINES[] = { L"", L"/S --uninstall \"C:\\Program Files\\Pellimor\" extra" };

// A point of the title bar's close button, found by asking the window what lies under points
// along its top edge; Wine's virtual desktop draws the button itself.
std::optional<POINT> CloseButtonPoint(HWND hWnd)
{
    RECT rect;
    GetWindowRect(hWnd, &rect);
    for (int y = rect.top; y < rect.top + 40 && y < rect.bottom; ++y)
        for (int x = rect.right - 1; x > rect.right - 80 && x > rect.left; --x) {
            DWORD_PTR hit = HTNOWHERE;
            SendMessageTimeoutW(hWnd, WM_NCHITTEST, 0, MAKELPARAM(x, y), SMTO_BLOCK, 5000, &hit);
            if (hit == HTCLOSE)
                return POINT { x, y };
        }
    return std::nullopt;
}

void Perform(const EndCase& endCase, HWND hDlg)
{
    switch (endCase.input) {
    case Input::Keys:
        xinput::PressKeys(endCase.keys);
        break;
    case Input::ClickCancel:
        xinput::ClickWindow(GetDlgItem(hDlg, IDCANCEL));
        break;
    case Input::ClickCloseButton: {
        std::optional<POINT> point = CloseButtonPoint(hDlg);
        ASSERT_TRUE(point.has_value()) << "no close button in the title bar";
        xinput::ClickAt(point->x, point->y);
        break;
    }
    }
}

class MainDialogEnd : public ::testing::TestWithParam<std::tuple<EndCase, const wchar_t*>> { };

TEST_P(MainDialogEnd, EndsTheProgramWithTheExitCodeOfTheInput)
{
    const auto& [endCase, arguments] = GetParam();
    ProgramRun run(arguments);
    ASSERT_TRUE(run.Started());
    HWND hDlg = run.WaitForMainWindow();
    ASSERT_NE(hDlg, nullptr) << "the main dialog did not open";

    Perform(endCase, hDlg);

    std::optional<DWORD> exitCode = run.WaitForExit();
    ASSERT_TRUE(exitCode.has_value()) << "the program did not end";
    EXPECT_EQ(*exitCode, endCase.exitCode);
}

std::string CaseName(const ::testing::TestParamInfo<MainDialogEnd::ParamType>& info)
{
    const auto& [endCase, arguments] = info.param;
    return std::string(endCase.name) + (*arguments != L'\0' ? "_WithArguments" : "");
}

INSTANTIATE_TEST_SUITE_P(Inputs, MainDialogEnd,
    ::testing::Combine(::testing::ValuesIn(END_CASES), ::testing::ValuesIn(COMMAND_LINES)), CaseName);

TEST(MainDialogArguments, ShowTheSameWindow)
{
    ProgramRun plain;
    HWND hPlain = plain.WaitForMainWindow();
    ASSERT_NE(hPlain, nullptr) << "the main dialog did not open";
    DialogSnapshot plainDialog = TakeSnapshot(hPlain);
    std::optional<ProbeReport> plainReport = ProbeWindow(plain, hPlain);
    ASSERT_TRUE(plainReport.has_value()) << "the probe did not report";
    xinput::PressKeys("Escape");
    ASSERT_TRUE(plain.WaitForExit().has_value()) << "the program did not end";

    ProgramRun withArguments(COMMAND_LINES[1]);
    HWND hWithArguments = withArguments.WaitForMainWindow();
    ASSERT_NE(hWithArguments, nullptr) << "the main dialog did not open";
    std::optional<ProbeReport> report = ProbeWindow(withArguments, hWithArguments);
    ASSERT_TRUE(report.has_value()) << "the probe did not report";

    EXPECT_EQ(TakeSnapshot(hWithArguments), plainDialog);
    EXPECT_EQ(SystemMenuOf(*report), SystemMenuOf(*plainReport));
    EXPECT_EQ(report->Get("icon.big"), report->Get("icon.resource"));
}

} // namespace
