// The main dialog's drag icon, asked inside the real program: the icon the dialog stored, which
// is also its window icon and the program's icon 128, on every query, minimised or not.
#include <gtest/gtest.h>

#include "MainDialogRun.h"
#include "Probe.h"
#include "WindowState.h"

namespace {

using DragIcon = MainDialogRun;

TEST_F(DragIcon, IsTheStoredIconOnEveryQueryMinimisedOrNot)
{
    std::optional<ProbeReport> first = ProbeWindow(m_run, m_hMain);
    std::optional<ProbeReport> second = ProbeWindow(m_run, m_hMain);
    ASSERT_TRUE(first.has_value());
    ASSERT_TRUE(second.has_value());
    std::string stored = first->Get("icon.resource");
    EXPECT_NE(stored, "0x0");
    EXPECT_EQ(first->Get("icon.big"), stored);
    EXPECT_EQ(first->Get("icon.drag"), stored);
    EXPECT_EQ(second->Get("icon.drag"), stored);

    // The template has no minimise button: the command is the one that button would send.
    PostMessageW(m_hMain, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_TRUE(WaitUntil([this] { return IsIconic(m_hMain) != FALSE; }));
    std::optional<ProbeReport> minimised = ProbeWindow(m_run, m_hMain);
    ASSERT_TRUE(minimised.has_value());
    EXPECT_EQ(minimised->Get("icon.drag"), stored);

    PostMessageW(m_hMain, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(m_run.WaitForExit().has_value());
}

} // namespace
