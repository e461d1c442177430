// A main dialog whose resource module has no icon: its drag icon is the null handle it stored, on
// every query, minimised or not, and its minimised paint still erases and draws that null icon.
#include <gtest/gtest.h>

#include "InProcessDialog.h"
#include "PaintRecorder.h"
#include "UninstallPellimorDlg.h"

namespace {

HICON QueryDragIcon(HWND hWnd)
{
    return reinterpret_cast<HICON>(SendMessageW(hWnd, WM_QUERYDRAGICON, 0, 0));
}

HINSTANCE IconlessModule()
{
    return GetModuleHandleW(L"ntdll.dll");
}

// Makes the module the resource module; returns the one before.
HINSTANCE SwitchResourceModule(HINSTANCE hModule)
{
    HINSTANCE hPrevious = AfxGetResourceHandle();
    AfxSetResourceHandle(hModule);
    return hPrevious;
}

// A main dialog built while the resource module is one without icon 128, and run with the
// program's resources again.
class MainDialogWithoutIcon : public testing::Test {
protected:
    void SetUp() override
    {
        AfxSetResourceHandle(m_programResources);
        ASSERT_EQ(LoadIconW(IconlessModule(), MAKEINTRESOURCEW(128)), nullptr);
    }

    HINSTANCE m_programResources = SwitchResourceModule(IconlessModule());
    CUninstallPellimorDlg dialog;
};

TEST_F(MainDialogWithoutIcon, AnswersTheDragQueryWithNullEveryTime)
{
    RunWhileOpen(dialog, [](HWND hWnd) {
        EXPECT_EQ(QueryDragIcon(hWnd), nullptr);
        EXPECT_EQ(QueryDragIcon(hWnd), nullptr);
        ShowWindow(hWnd, SW_MINIMIZE);
        ASSERT_TRUE(IsIconic(hWnd));
        EXPECT_EQ(QueryDragIcon(hWnd), nullptr);
        EXPECT_EQ(QueryDragIcon(hWnd), nullptr);
    });
}

TEST_F(MainDialogWithoutIcon, MinimisedPaintStillErasesAndDrawsTheNullIcon)
{
    RunWhileOpen(dialog, [](HWND hWnd) {
        ShowWindow(hWnd, SW_MINIMIZE);
        UpdateWindow(hWnd);
        ASSERT_TRUE(IsIconic(hWnd));
        PaintRecorder recorder(hWnd);
        ASSERT_TRUE(recorder.Installed());

        InvalidateRect(hWnd, nullptr, TRUE);
        EXPECT_EQ(SendMessageW(hWnd, WM_PAINT, 0, 0), 0);

        ASSERT_EQ(recorder.Sequence(), "BeginPaint EraseIconBackground DrawIcon EndPaint");
        EXPECT_EQ(recorder.Calls()[2].hIcon, nullptr);
    });
}

} // namespace
