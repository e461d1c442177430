// Opening the About box over the main dialog and checking what a person sees of both.
#include "MainDialogRun.h"

#include <cstdio>
#include <cstdlib>

#include "Probe.h"
#include "WindowState.h"
#include "XInput.h"

namespace {

// Integer division truncates the midpoint, so a window with left 0 and right 101 has its centre at
// x 50.
POINT CentreOf(HWND hWnd)
{
    RECT rect;
    GetWindowRect(hWnd, &rect);
    return POINT { (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2 };
}

// The box's controls in template order: the icon picture, the two lines and "OK".
void ExpectControls(const ProgramRun& run, HWND hAbout)
{
    // ASSERT_EQ returns from this function on a wrong count, so the indexing below never runs past
    // the end of the vector.
    std::vector<HWND> controls = ChildWindows(hAbout);
    ASSERT_EQ(controls.size(), 4u);

    EXPECT_EQ(GetWindowLongW(controls[0], GWL_STYLE) & SS_TYPEMASK, SS_ICON);
    HICON hShown = reinterpret_cast<HICON>(SendMessageW(controls[0], STM_GETICON, 0, 0));
    std::optional<ProbeReport> report = ProbeWindow(run, hAbout);
    ASSERT_TRUE(report.has_value());
    EXPECT_NE(hShown, nullptr);
    char shown[32];
    // The handle is formatted as lowercase hex with a "0x" prefix so it can be compared as text
    // with the report's value; a handle of 0x1a2b becomes "0x1a2b".
    std::snprintf(shown, sizeof shown, "0x%llx", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(hShown)));
    EXPECT_EQ(shown, report->Get("icon.resource")) << "the picture shows the program's icon 128";

    EXPECT_EQ(WindowText(controls[1]), L"UninstallPellimor, Version 1.0");
    EXPECT_EQ(WindowText(controls[2]), L"(C) 2026 Tolmerish Software");

    HWND hOk = controls[3];
    EXPECT_EQ(GetDlgCtrlID(hOk), IDOK);
    EXPECT_EQ(WindowText(hOk), L"OK");
    EXPECT_EQ(GetWindowLongW(hOk, GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    // DM_GETDEFID answers with the default button's ID in the low word and DC_HASDEFID in the high
    // word.
    EXPECT_EQ(SendMessageW(hAbout, DM_GETDEFID, 0, 0), MAKELRESULT(IDOK, DC_HASDEFID));
    EXPECT_EQ(FocusedWindowOf(hAbout), hOk);
}

} // namespace

void MainDialogRun::SetUp()
{
    // A fatal failure here makes gtest skip the test body, so no test runs against a null main
    // window.
    m_hMain = m_run.WaitForMainWindow();
    ASSERT_NE(m_hMain, nullptr);
}

HWND MainDialogRun::OpenAboutBox(MenuInput input)
{
    // The global scope operator calls the free function of the same name rather than recursing
    // into this member.
    return ::OpenAboutBox(m_run, m_hMain, input);
}

void MainDialogRun::ExpectAboutBoxOverDisabledMainDialog(HWND hAbout)
{
    EXPECT_EQ(GetWindow(hAbout, GW_OWNER), m_hMain);
    POINT aboutCentre = CentreOf(hAbout), mainCentre = CentreOf(m_hMain);
    // Halving the two sizes may round each by one pixel.
    EXPECT_LE(std::abs(aboutCentre.x - mainCentre.x), 1);
    EXPECT_LE(std::abs(aboutCentre.y - mainCentre.y), 1);
    EXPECT_FALSE(IsWindowEnabled(m_hMain));
    EXPECT_EQ(ActiveWindowOf(hAbout), hAbout);
    ExpectControls(m_run, hAbout);
}

void MainDialogRun::ExpectBackToMainDialog(HWND hAbout)
{
    // The box must be gone first, since the main dialog stays disabled while it is up.
    EXPECT_TRUE(WaitUntilGone(hAbout));
    EXPECT_TRUE(m_run.IsRunning());
    EXPECT_TRUE(IsWindowVisible(m_hMain));
    EXPECT_TRUE(IsWindowEnabled(m_hMain));
    EXPECT_EQ(ActiveWindowOf(m_hMain), m_hMain);
}

void MainDialogRun::ExpectMainDialogEnds()
{
    // The key goes to the active window, which ExpectBackToMainDialog has checked is the main
    // dialog.
    xinput::PressKeys("Escape");
    EXPECT_TRUE(m_run.WaitForExit().has_value());
}
