// The About box, opened from the main dialog's system menu by keyboard and by mouse: centred over
// the main dialog, which it disables, with its icon, its two lines and "OK" focused as the default
// button; however it is closed, the main dialog is back, enabled and active, and still ends.
#include <gtest/gtest.h>

#include "MainDialogRun.h"
#include "WindowState.h"
#include "XInput.h"

namespace {

class AboutBoxOpening : public MainDialogRun, public testing::WithParamInterface<MenuInput> { };

TEST_P(AboutBoxOpening, ShowsTheBoxCentredOverTheDisabledMainDialog)
{
    HWND hAbout = OpenAboutBox(GetParam());
    ASSERT_NE(hAbout, nullptr);

    ExpectAboutBoxOverDisabledMainDialog(hAbout);

    xinput::PressKeys("Escape");
    ExpectBackToMainDialog(hAbout);
    ExpectMainDialogEnds();
}

INSTANTIATE_TEST_SUITE_P(FromTheSystemMenu, AboutBoxOpening, testing::Values(MenuInput::Keyboard, MenuInput::Mouse),
    [](const testing::TestParamInfo<MenuInput>& info) {
        return info.param == MenuInput::Keyboard ? "ByKeyboard" : "ByMouse";
    });

struct CloseWay {
    const char* name;
    // xdotool keys; null for a click on the control or frame part below.
    const char* keys;
    int clickedControl;
    LRESULT clickedFramePart;
};

void PrintTo(const CloseWay& way, std::ostream* os)
{
    *os << way.name;
}

const CloseWay CLOSE_WAYS[] = {
    { "ClickOnOk", nullptr, IDOK, HTNOWHERE },
    { "Enter", "Return", 0, HTNOWHERE },
    { "Space", "space", 0, HTNOWHERE },
    { "Escape", "Escape", 0, HTNOWHERE },
    { "CloseButton", nullptr, 0, HTCLOSE },
    { "AltF4", "alt+F4", 0, HTNOWHERE },
};

void Close(const CloseWay& way, HWND hAbout)
{
    if (way.keys != nullptr)
        xinput::PressKeys(way.keys);
    else if (way.clickedControl != 0)
        xinput::ClickWindow(GetDlgItem(hAbout, way.clickedControl));
    else
        ASSERT_TRUE(xinput::ClickNonClientPart(hAbout, way.clickedFramePart)) << "no such part in the frame";
}

class AboutBoxClosing : public MainDialogRun, public testing::WithParamInterface<CloseWay> { };

TEST_P(AboutBoxClosing, LeavesTheMainDialogOpenEnabledAndActive)
{
    HWND hAbout = OpenAboutBox(MenuInput::Keyboard);
    ASSERT_NE(hAbout, nullptr);

    Close(GetParam(), hAbout);

    ExpectBackToMainDialog(hAbout);
    ExpectMainDialogEnds();
}

INSTANTIATE_TEST_SUITE_P(EveryWay, AboutBoxClosing, testing::ValuesIn(CLOSE_WAYS),
    [](const testing::TestParamInfo<CloseWay>& info) { return info.param.name; });

using AboutBoxReopening = MainDialogRun;

TEST_F(AboutBoxReopening, ShowsTheBoxAfreshWhereverTheLastOneWasLeft)
{
    HWND hFirst = OpenAboutBox(MenuInput::Keyboard);
    ASSERT_NE(hFirst, nullptr);
    SetWindowPos(hFirst, nullptr, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    xinput::ClickWindow(GetDlgItem(hFirst, IDOK));
    ExpectBackToMainDialog(hFirst);

    HWND hSecond = OpenAboutBox(MenuInput::Mouse);
    ASSERT_NE(hSecond, nullptr);

    ExpectAboutBoxOverDisabledMainDialog(hSecond);

    xinput::PressKeys("Return");
    ExpectBackToMainDialog(hSecond);
    ExpectMainDialogEnds();
}

} // namespace
