// The main dialog as it opens: centred on the work area, its caption and controls as the template
// gives and places them, the focus on "Cancel" and where Tab and a click take it, the About entry
// at the end of its system menu, icon 128.
#include <gtest/gtest.h>

#include <cstdlib>

#include "DialogSnapshot.h"
#include "Probe.h"
#include "ProgramRun.h"
#include "WaitUntil.h"
#include "XInput.h"

namespace {

struct ExpectedControl {
    const wchar_t* className;
    int id;
    const wchar_t* text;
    DWORD style;
    RECT dialogUnits; // x, y, cx, cy as the template gives them
};

// Template order, which is the tab order: the two buttons first, "Cancel" ahead.
const ExpectedControl MAIN_DIALOG_CONTROLS[] = {
    { L"Button", IDCANCEL, L"Cancel", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, { 209, 93, 50, 14 } },
    { L"Button", 1000, L"Click this button to uninstall Pellimor", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
        { 70, 66, 125, 14 } },
    { L"Static", -1, L"Click the button below to run unins000.exe which will uninstall Pellimor.",
        WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT, { 16, 46, 233, 8 } },
    { L"Static", -1, L"The Pellimor uninstall program, unins000.exe, is stored in the",
        WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT, { 28, 17, 209, 8 } },
    { L"Static", -1, L"folder where Pellimor was installed.", WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT,
        { 28, 26, 120, 8 } },
};

// The client area in dialog units.
constexpr SIZE MAIN_DIALOG_SIZE = { 266, 114 };

// The dialog's base units (the font's average character width and height), found back from the
// client area's pixel size; {0, 0} when none gives that size.
SIZE BaseUnitsOf(HWND hDlg)
{
    RECT client;
    GetClientRect(hDlg, &client);
    SIZE units { 0, 0 };
    for (int unit = 1; unit < 100; ++unit) {
        if (MulDiv(MAIN_DIALOG_SIZE.cx, unit, 4) == client.right)
            units.cx = unit;
        if (MulDiv(MAIN_DIALOG_SIZE.cy, unit, 8) == client.bottom)
            units.cy = unit;
    }
    return units;
}

// Where the dialog manager puts a control of the template, in the dialog's client pixels.
RECT PixelsOf(const RECT& dialogUnits, SIZE baseUnits)
{
    int x = MulDiv(dialogUnits.left, baseUnits.cx, 4);
    int y = MulDiv(dialogUnits.top, baseUnits.cy, 8);
    return RECT { x, y, x + MulDiv(dialogUnits.right, baseUnits.cx, 4),
        y + MulDiv(dialogUnits.bottom, baseUnits.cy, 8) };
}

constexpr DWORD TEMPLATE_STYLE
    = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS;

class MainDialogWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_run.Started());
        m_hDlg = m_run.WaitForMainWindow();
        ASSERT_NE(m_hDlg, nullptr) << "the main dialog did not open";
    }

    ProgramRun m_run;
    HWND m_hDlg = nullptr;
};

TEST_F(MainDialogWindow, OpensCentredOnTheWorkArea)
{
    RECT work;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    RECT dialog;
    ASSERT_TRUE(GetWindowRect(m_hDlg, &dialog));

    // Halving an odd spare pixel may give one side a pixel more than the other.
    int left = dialog.left - work.left, right = work.right - dialog.right;
    int top = dialog.top - work.top, bottom = work.bottom - dialog.bottom;
    EXPECT_GE(left, 0);
    EXPECT_GE(top, 0);
    EXPECT_LE(std::abs(left - right), 1) << "left margin " << left << ", right margin " << right;
    EXPECT_LE(std::abs(top - bottom), 1) << "top margin " << top << ", bottom margin " << bottom;
}

TEST_F(MainDialogWindow, HasTheCaptionAndAFixedFrame)
{
    DialogSnapshot dialog = TakeSnapshot(m_hDlg);
    EXPECT_EQ(dialog.caption, L"Uninstall Pellimor");
    EXPECT_EQ(dialog.style & TEMPLATE_STYLE, TEMPLATE_STYLE);
    EXPECT_EQ(dialog.style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0u);
    EXPECT_TRUE(dialog.exStyle & WS_EX_APPWINDOW);
    EXPECT_EQ(GetWindow(m_hDlg, GW_OWNER), nullptr);
}

TEST_F(MainDialogWindow, HasTheTemplatesFiveControlsInTemplateOrder)
{
    DialogSnapshot dialog = TakeSnapshot(m_hDlg);
    std::vector<HWND> children = ChildWindows(m_hDlg);
    HWND hFocus = FocusedWindowOf(m_hDlg);
    ASSERT_EQ(dialog.controls.size(), std::size(MAIN_DIALOG_CONTROLS));
    for (size_t i = 0; i < dialog.controls.size(); ++i) {
        const ControlSnapshot& control = dialog.controls[i];
        const ExpectedControl& expected = MAIN_DIALOG_CONTROLS[i];
        SCOPED_TRACE("control #" + std::to_string(i + 1));
        EXPECT_EQ(control.className, expected.className);
        EXPECT_EQ(control.id, expected.id);
        EXPECT_EQ(control.text, expected.text);
        // The dialog manager shows the push button that has the focus as the default button, so
        // that one may carry BS_DEFPUSHBUTTON in place of the template's BS_PUSHBUTTON.
        DWORD style = control.style;
        if (children[i] == hFocus && (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            style = (style & ~BS_TYPEMASK) | BS_PUSHBUTTON;
        EXPECT_EQ(style, expected.style) << std::hex << "style 0x" << control.style;
    }
}

TEST_F(MainDialogWindow, PlacesEachControlWhereTheTemplateSays)
{
    SIZE baseUnits = BaseUnitsOf(m_hDlg);
    ASSERT_NE(baseUnits.cx, 0) << "the client area is not 266 dialog units wide";
    ASSERT_NE(baseUnits.cy, 0) << "the client area is not 114 dialog units high";
    DialogSnapshot dialog = TakeSnapshot(m_hDlg);
    ASSERT_EQ(dialog.controls.size(), std::size(MAIN_DIALOG_CONTROLS));
    for (size_t i = 0; i < dialog.controls.size(); ++i) {
        SCOPED_TRACE("control #" + std::to_string(i + 1));
        RECT expected = PixelsOf(MAIN_DIALOG_CONTROLS[i].dialogUnits, baseUnits);
        EXPECT_TRUE(EqualRect(&dialog.controls[i].rect, &expected)) << ::testing::PrintToString(dialog.controls[i]);
    }
}

TEST_F(MainDialogWindow, IsActiveWithTheFocusOnCancel)
{
    HWND hCancel = GetDlgItem(m_hDlg, IDCANCEL);
    ASSERT_NE(hCancel, nullptr);
    GUITHREADINFO info = GuiThreadInfoOf(m_hDlg);
    EXPECT_EQ(info.hwndActive, m_hDlg);
    EXPECT_EQ(info.hwndFocus, hCancel);
}

TEST_F(MainDialogWindow, TabMovesTheFocusAndTheDefaultLookBetweenTheTwoButtons)
{
    HWND hCancel = GetDlgItem(m_hDlg, IDCANCEL);
    HWND hUninstall = GetDlgItem(m_hDlg, 1000);
    ASSERT_NE(hUninstall, nullptr);

    auto buttonType = [](HWND hButton) { return GetWindowLongW(hButton, GWL_STYLE) & BS_TYPEMASK; };

    xinput::PressKeys("Tab");
    // The focus and the two buttons' looks change one after the other.
    WaitUntil([&] {
        return FocusedWindowOf(m_hDlg) == hUninstall && buttonType(hUninstall) == BS_DEFPUSHBUTTON
            && buttonType(hCancel) == BS_PUSHBUTTON;
    });
    EXPECT_EQ(FocusedWindowOf(m_hDlg), hUninstall);
    EXPECT_EQ(buttonType(hUninstall), BS_DEFPUSHBUTTON);
    EXPECT_EQ(buttonType(hCancel), BS_PUSHBUTTON);

    xinput::PressKeys("Tab");
    WaitUntil([&] { return FocusedWindowOf(m_hDlg) == hCancel; });
    EXPECT_EQ(FocusedWindowOf(m_hDlg), hCancel);
    EXPECT_TRUE(m_run.IsRunning());
}

TEST_F(MainDialogWindow, ClickOnATextLeavesTheDialogAndTheFocusAsTheyWere)
{
    std::vector<HWND> children = ChildWindows(m_hDlg);
    ASSERT_EQ(children.size(), std::size(MAIN_DIALOG_CONTROLS));

    xinput::ClickWindow(children[2]);
    xinput::PauseForAnyEffectOfTheInput();

    EXPECT_TRUE(m_run.IsRunning());
    EXPECT_EQ(FocusedWindowOf(m_hDlg), GetDlgItem(m_hDlg, IDCANCEL));
}

TEST_F(MainDialogWindow, SystemMenuEndsWithASeparatorAndTheAboutEntry)
{
    std::optional<ProbeReport> report = ProbeWindow(m_run, m_hDlg);
    ASSERT_TRUE(report.has_value()) << "the probe did not report";
    std::vector<MenuItem> items = SystemMenuOf(*report);
    ASSERT_GE(items.size(), 3u) << "the system's own items are missing";

    EXPECT_EQ(items[items.size() - 2].type, "separator");
    EXPECT_EQ(items.back(), (MenuItem { "string", "16", "&About UninstallPellimor..." }));
    for (size_t i = 0; i + 2 < items.size(); ++i)
        EXPECT_NE(items[i].id, "16") << "item " << i << " is the About command too";
}

TEST_F(MainDialogWindow, CarriesIcon128AsItsBigAndSmallIcon)
{
    std::optional<ProbeReport> report = ProbeWindow(m_run, m_hDlg);
    ASSERT_TRUE(report.has_value()) << "the probe did not report";
    ASSERT_NE(report->Get("icon.resource"), "0x0") << "icon 128 did not load in the program";
    EXPECT_EQ(report->Get("icon.big"), report->Get("icon.resource"));
    EXPECT_EQ(report->Get("icon.small"), report->Get("icon.resource"));
}

} // namespace
