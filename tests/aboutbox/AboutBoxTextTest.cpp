// The About box's lines each fit their control on one line, in the font the dialog gives them;
// run in-process, since a font handle means nothing outside the program.
#include <gtest/gtest.h>

#include <string>

#include "AboutDlg.h"
#include "InProcessDialog.h"
#include "WindowClass.h"

namespace {

std::wstring TextOf(HWND hWnd)
{
    wchar_t text[256] = L"";
    GetWindowTextW(hWnd, text, 256);
    return text;
}

int TextWidth(HWND hControl, const std::wstring& text)
{
    HDC hdc = GetDC(hControl);
    HGDIOBJ hOldFont = SelectObject(hdc, reinterpret_cast<HGDIOBJ>(SendMessageW(hControl, WM_GETFONT, 0, 0)));
    SIZE size {};
    GetTextExtentPoint32W(hdc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(hdc, hOldFont);
    ReleaseDC(hControl, hdc);
    return size.cx;
}

TEST(AboutBoxText, EveryLineFitsItsControlOnOneLine)
{
    CAboutDlg dialog;
    int lines = 0;
    RunWhileOpen(dialog, [&lines](HWND hAbout) {
        for (HWND hChild = GetWindow(hAbout, GW_CHILD); hChild != nullptr; hChild = GetWindow(hChild, GW_HWNDNEXT)) {
            LONG style = GetWindowLongW(hChild, GWL_STYLE);
            if (!IsWindowOfClass(hChild, L"Static") || (style & SS_TYPEMASK) != SS_LEFT)
                continue;
            ++lines;
            std::wstring text = TextOf(hChild);
            RECT client;
            GetClientRect(hChild, &client);
            EXPECT_LE(TextWidth(hChild, text), client.right) << "does not fit: " << testing::PrintToString(text);
        }
    });
    EXPECT_EQ(lines, 2);
}

} // namespace
