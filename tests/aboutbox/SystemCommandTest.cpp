// The main dialog's system commands, posted to its window: every command whose low 16 bits are
// 16 to 31 opens the About box, whatever its higher bits; 15, 32 and the rest get the default
// processing, under which Close ends the main dialog as "Cancel" does.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "MainDialogRun.h"
#include "WindowState.h"
#include "XInput.h"

namespace {

constexpr WPARAM IDM_ABOUTBOX = 16;

std::string HexName(const testing::TestParamInfo<WPARAM>& info)
{
    char name[32];
    std::snprintf(name, sizeof name, "Command0x%llX", static_cast<unsigned long long>(info.param));
    return name;
}

class AboutCommand : public MainDialogRun, public testing::WithParamInterface<WPARAM> { };

TEST_P(AboutCommand, OpensTheAboutBox)
{
    PostMessageW(m_hMain, WM_SYSCOMMAND, GetParam(), 0);

    HWND hAbout = m_run.WaitForWindow(ABOUT_BOX_CAPTION);
    ASSERT_NE(hAbout, nullptr);
    EXPECT_FALSE(IsWindowEnabled(m_hMain));

    xinput::PressKeys("Escape");
    ExpectBackToMainDialog(hAbout);
    ExpectMainDialogEnds();
}

INSTANTIATE_TEST_SUITE_P(LowBitsSixteenToThirtyOne, AboutCommand, testing::Range<WPARAM>(16, 32), HexName);
INSTANTIATE_TEST_SUITE_P(WhateverTheHigherBits, AboutCommand,
    testing::Values<WPARAM>(0x00010010, 0x0001001F, 0x7FFF0018, 0x80000010, 0xFFFF001F), HexName);

class OtherCommand : public MainDialogRun, public testing::WithParamInterface<WPARAM> { };

// Posted messages are taken in order: once the About box that a later About command opens is
// up, the command before it has been handled, and had it opened a box, that box would be
// there too, with the second one opened inside its modal loop.
TEST_P(OtherCommand, OpensNothing)
{
    PostMessageW(m_hMain, WM_SYSCOMMAND, GetParam(), 0);
    PostMessageW(m_hMain, WM_SYSCOMMAND, IDM_ABOUTBOX, 0);

    HWND hAbout = m_run.WaitForWindow(ABOUT_BOX_CAPTION);
    ASSERT_NE(hAbout, nullptr);
    EXPECT_EQ(WindowsWithCaption(m_run, ABOUT_BOX_CAPTION).size(), 1u);

    xinput::PressKeys("Escape");
    ExpectBackToMainDialog(hAbout);
    ExpectMainDialogEnds();
}

INSTANTIATE_TEST_SUITE_P(
    DefaultProcessing, OtherCommand, testing::Values<WPARAM>(15, 32, 0x0001000F, 0x00010020), HexName);

using CloseCommand = MainDialogRun;

// Close becomes WM_CLOSE, for which the dialog manager posts IDCANCEL: that posted command is the
// last message the modal loop takes, so its first parameter is the exit code.
TEST_F(CloseCommand, EndsTheMainDialogAsCancelDoes)
{
    PostMessageW(m_hMain, WM_SYSCOMMAND, SC_CLOSE, 0);

    std::optional<DWORD> exitCode = m_run.WaitForExit();
    ASSERT_TRUE(exitCode.has_value());
    EXPECT_EQ(*exitCode, static_cast<DWORD>(IDCANCEL));
    EXPECT_TRUE(WindowsWithCaption(m_run, ABOUT_BOX_CAPTION).empty());
}

} // namespace
