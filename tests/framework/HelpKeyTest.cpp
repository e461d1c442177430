// F1 in the running program's main dialog and in its About box: the request that Windows Help
// gets, what a modifier key changes, and the report when the request fails; a stand-in viewer
// receives the requests.
#include <gtest/gtest.h>

#include "HelpViewer.h"
#include "MessageBoxContents.h"
#include "Probe.h"
#include "ProgramRun.h"
#include "SystemMenu.h"
#include "WindowState.h"
#include "XInput.h"

namespace {

// The main dialog's help context: the framework's base for dialogs plus template 102.
constexpr DWORD MAIN_DIALOG_HELP_CONTEXT = 0x20066;
// The About box's: the same base plus template 100.
constexpr DWORD ABOUT_BOX_HELP_CONTEXT = 0x20064;
// The failure box's: the framework's base for prompts plus its string 61703.
constexpr DWORD FAILURE_BOX_HELP_CONTEXT = 0x30000 + 61703;
constexpr DWORD EXIT_CODE_AFTER_ESCAPE = 27;

// The executable's full path with ".HLP" for ".exe".
std::wstring HelpFileOfProgram()
{
    std::wstring program = testpaths::Program();
    return program.substr(0, program.size() - std::wstring(L".exe").size()) + L".HLP";
}

// The help file's context asked for on behalf of the main dialog, the program's top-level window.
void ExpectRequest(const HelpRequest& request, DWORD context, HWND hMainDialog)
{
    EXPECT_EQ(request.file, HelpFileOfProgram());
    EXPECT_EQ(request.command, static_cast<UINT>(HELP_CONTEXT));
    EXPECT_EQ(request.data, context);
    EXPECT_EQ(request.caller, hMainDialog);
}

// The dialog is still open and still takes keys: Esc ends it as it always does.
void ExpectDialogEndsOnEscape(const ProgramRun& run)
{
    xinput::PressKeys("Escape");
    EXPECT_EQ(run.WaitForExit(), std::optional<DWORD>(EXIT_CODE_AFTER_ESCAPE));
}

// The program running beside a stand-in viewer, which is there before the program can ask.
template <class TestBase> class ProgramWithHelpViewer : public TestBase {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_viewer.Started());
        m_hDialog = m_run.WaitForMainWindow();
        ASSERT_NE(m_hDialog, nullptr);
    }

    // Presses F1 with the viewer refusing; the framework's box that reports it, or null.
    HWND PressF1AndWaitForFailureBox()
    {
        m_viewer.SetAnswer(HelpViewer::Answer::Refuse);
        xinput::PressKeys("F1");
        // The framework's boxes carry the application's name as caption.
        return m_run.WaitForWindow(L"UninstallPellimor");
    }

    HelpViewer m_viewer;
    ProgramRun m_run;
    HWND m_hDialog = nullptr;
};

using HelpKeyTest = ProgramWithHelpViewer<testing::Test>;

} // namespace

TEST_F(HelpKeyTest, F1AsksWindowsHelpForTheMainDialogsContextAndTheDialogStaysOpen)
{
    xinput::PressKeys("F1");

    ASSERT_TRUE(m_viewer.WaitForRequests(1));
    ExpectRequest(m_viewer.Requests().front(), MAIN_DIALOG_HELP_CONTEXT, m_hDialog);
    ExpectDialogEndsOnEscape(m_run);
    EXPECT_EQ(m_viewer.Requests().size(), 1u);
}

TEST_F(HelpKeyTest, FailedRequestIsReportedAndTheDialogStaysOpen)
{
    HWND hBox = PressF1AndWaitForFailureBox();

    ASSERT_NE(hBox, nullptr);
    MessageBoxContents box = ReadMessageBox(hBox);
    EXPECT_EQ(box.text, L"Failed to launch help.");
    EXPECT_EQ(box.buttons, std::vector<std::wstring> { L"OK" });
    EXPECT_EQ(box.owner, m_hDialog);
    std::optional<ProbeReport> report = ProbeWindow(m_run, hBox);
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->Get("static.icon"), "exclamation");
    ASSERT_EQ(m_viewer.Requests().size(), 1u);
    ExpectRequest(m_viewer.Requests().front(), MAIN_DIALOG_HELP_CONTEXT, m_hDialog);

    xinput::PressKeys("Return");
    ASSERT_TRUE(WaitForMessageBoxClosed(hBox));
    EXPECT_EQ(m_run.FindWindow(L"Uninstall Pellimor"), m_hDialog);
    EXPECT_TRUE(IsWindowEnabled(m_hDialog));
    ExpectDialogEndsOnEscape(m_run);
}

TEST_F(HelpKeyTest, F1InTheFailureBoxAsksForTheBoxsOwnContext)
{
    HWND hBox = PressF1AndWaitForFailureBox();
    ASSERT_NE(hBox, nullptr);
    m_viewer.SetAnswer(HelpViewer::Answer::Accept);

    xinput::PressKeys("F1");

    ASSERT_TRUE(m_viewer.WaitForRequests(2));
    HelpRequest request = m_viewer.Requests().back();
    EXPECT_EQ(request.file, HelpFileOfProgram());
    EXPECT_EQ(request.command, static_cast<UINT>(HELP_CONTEXT));
    EXPECT_EQ(request.data, FAILURE_BOX_HELP_CONTEXT);
    EXPECT_TRUE(IsWindow(hBox));
    xinput::PressKeys("Return");
    ASSERT_TRUE(WaitForMessageBoxClosed(hBox));
    ExpectDialogEndsOnEscape(m_run);
}

// The About box has the focus, so it answers the request for a help context; F1 leaves it open.
TEST_F(HelpKeyTest, F1InTheAboutBoxAsksForTheAboutBoxsContextAndTheBoxStaysOpen)
{
    HWND hAbout = OpenAboutBox(m_run, m_hDialog, MenuInput::Keyboard);
    ASSERT_NE(hAbout, nullptr);

    xinput::PressKeys("F1");

    ASSERT_TRUE(m_viewer.WaitForRequests(1));
    ExpectRequest(m_viewer.Requests().front(), ABOUT_BOX_HELP_CONTEXT, m_hDialog);
    EXPECT_TRUE(IsWindowVisible(hAbout));
    xinput::PressKeys("Escape");
    ASSERT_TRUE(WaitUntilGone(hAbout));
    ExpectDialogEndsOnEscape(m_run);
    EXPECT_EQ(m_viewer.Requests().size(), 1u);
}

// The About box is the main dialog's last active pop-up while it is open: it owns the report.
TEST_F(HelpKeyTest, FailedRequestInTheAboutBoxIsReportedOverTheAboutBox)
{
    HWND hAbout = OpenAboutBox(m_run, m_hDialog, MenuInput::Keyboard);
    ASSERT_NE(hAbout, nullptr);

    HWND hBox = PressF1AndWaitForFailureBox();

    ASSERT_NE(hBox, nullptr);
    MessageBoxContents box = ReadMessageBox(hBox);
    EXPECT_EQ(box.text, L"Failed to launch help.");
    EXPECT_EQ(box.owner, hAbout);
    ASSERT_EQ(m_viewer.Requests().size(), 1u);
    ExpectRequest(m_viewer.Requests().front(), ABOUT_BOX_HELP_CONTEXT, m_hDialog);

    xinput::PressKeys("Return");
    ASSERT_TRUE(WaitForMessageBoxClosed(hBox));
    EXPECT_TRUE(IsWindowVisible(hAbout));
    EXPECT_TRUE(IsWindowEnabled(hAbout));
    EXPECT_FALSE(IsWindowEnabled(m_hDialog));
    xinput::PressKeys("Escape");
    ASSERT_TRUE(WaitUntilGone(hAbout));
    ExpectDialogEndsOnEscape(m_run);
}

class HelpKeyWithModifierTest : public ProgramWithHelpViewer<testing::TestWithParam<const char*>> { };

TEST_P(HelpKeyWithModifierTest, AsksNothing)
{
    xinput::PressKeys(GetParam());
    // A request would have been made before Esc is taken; once the program has ended, none can come.
    ExpectDialogEndsOnEscape(m_run);

    EXPECT_TRUE(m_viewer.Requests().empty());
}

INSTANTIATE_TEST_SUITE_P(ShiftCtrlAlt, HelpKeyWithModifierTest, testing::Values("shift+F1", "ctrl+F1", "alt+F1"));
