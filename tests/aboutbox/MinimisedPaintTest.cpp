// The main dialog's painting, run in-process: minimised, it erases the icon background and draws
// its icon centred, both in the one paint context; not minimised, it leaves painting to the base
// dialog; with no paint context it draws nothing, marks the window valid and says nothing.
#include <gtest/gtest.h>

#include "InProcessDialog.h"
#include "PaintRecorder.h"
#include "UninstallPellimorDlg.h"

namespace {

// The dialog has no minimise button: the test minimises it itself, and lets the paints that
// this brings run before it paints once more on its own.
void Minimise(HWND hWnd)
{
    ShowWindow(hWnd, SW_MINIMIZE);
    UpdateWindow(hWnd);
}

// One paint of the whole window, sent as UpdateWindow sends it; returns the answer.
LRESULT PaintWholeWindow(HWND hWnd)
{
    InvalidateRect(hWnd, nullptr, TRUE);
    return SendMessageW(hWnd, WM_PAINT, 0, 0);
}

bool HasUpdateRegion(HWND hWnd)
{
    return GetUpdateRect(hWnd, nullptr, FALSE) != FALSE;
}

class MainDialogPaint : public testing::Test {
protected:
    CUninstallPellimorDlg dialog;
};

TEST_F(MainDialogPaint, MinimisedErasesTheIconBackgroundThenDrawsTheIconCentredInOnePaintContext)
{
    RunWhileOpen(dialog, [](HWND hWnd) {
        Minimise(hWnd);
        ASSERT_TRUE(IsIconic(hWnd));
        PaintRecorder recorder(hWnd);
        ASSERT_TRUE(recorder.Installed());
        // A tall icon in a wide client away from the origin: swapping width and height, or adding
        // the client's corner, moves the icon. Centred: ((100 - 32 + 1) / 2, (60 - 48 + 1) / 2).
        recorder.AnswerSizes(SIZE { 32, 48 }, RECT { 10, 20, 110, 80 });

        EXPECT_EQ(PaintWholeWindow(hWnd), 0);

        std::vector<PaintCall> calls = recorder.Calls();
        ASSERT_EQ(recorder.Sequence(), "BeginPaint EraseIconBackground DrawIcon EndPaint");
        HDC hdc = calls[0].hdc;
        EXPECT_NE(hdc, nullptr);
        EXPECT_EQ(calls[1].hdc, hdc);
        EXPECT_EQ(calls[2].hdc, hdc);
        EXPECT_EQ(calls[3].hdc, hdc);

        EXPECT_EQ(calls[2].at.x, 34);
        EXPECT_EQ(calls[2].at.y, 6);
        HICON hWindowIcon = reinterpret_cast<HICON>(SendMessageW(hWnd, WM_GETICON, ICON_BIG, 0));
        EXPECT_NE(hWindowIcon, nullptr);
        EXPECT_EQ(calls[2].hIcon, hWindowIcon);
    });
}

TEST_F(MainDialogPaint, NotMinimisedLeavesPaintingToTheBaseDialog)
{
    RunWhileOpen(dialog, [](HWND hWnd) {
        ASSERT_FALSE(IsIconic(hWnd));
        PaintRecorder recorder(hWnd);
        ASSERT_TRUE(recorder.Installed());

        EXPECT_EQ(PaintWholeWindow(hWnd), 0);

        EXPECT_EQ(recorder.Sequence(), "BeginPaint EndPaint");
    });
}

// When Windows gives no device context, minimised or not: Wine gives a minimised window no
// client area, so only the window that is not minimised can show its update region go.
class MainDialogPaintWithoutContext : public MainDialogPaint, public testing::WithParamInterface<bool> { };

TEST_P(MainDialogPaintWithoutContext, DrawsNothingAndMarksTheWholeWindowValidSilently)
{
    bool minimised = GetParam();
    RunWhileOpen(dialog, [minimised](HWND hWnd) {
        if (minimised)
            Minimise(hWnd);
        ASSERT_EQ(IsIconic(hWnd) != FALSE, minimised);
        PaintRecorder recorder(hWnd);
        ASSERT_TRUE(recorder.Installed());
        recorder.RefuseDeviceContexts();
        InvalidateRect(hWnd, nullptr, TRUE);
        ASSERT_EQ(HasUpdateRegion(hWnd), !minimised);

        EXPECT_EQ(SendMessageW(hWnd, WM_PAINT, 0, 0), 0);

        EXPECT_EQ(recorder.Sequence(), "BeginPaint ValidateWholeWindow");
        EXPECT_FALSE(HasUpdateRegion(hWnd));
    });
}

INSTANTIATE_TEST_SUITE_P(MinimisedOrNot, MainDialogPaintWithoutContext, testing::Values(true, false),
    [](const testing::TestParamInfo<bool>& info) { return info.param ? "Minimised" : "NotMinimised"; });

} // namespace
