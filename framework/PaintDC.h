// CPaintDC: one paint cycle of a window, from BeginPaint in the constructor to EndPaint in the
// destructor. The device context belongs to Windows and is valid only while the object lives.
#pragma once

#include <windows.h>

class CWnd;

class CPaintDC {
public:
    // Throws CResourceException when Windows gives no device context.
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC();
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;

    HDC GetSafeHdc() const { return m_hDC; }

    // Draws the icon with its top-left corner at (x, y), at the system's standard icon size.
    BOOL DrawIcon(int x, int y, HICON hIcon) { return ::DrawIcon(m_hDC, x, y, hIcon); }

private:
    PAINTSTRUCT m_ps;
    HWND m_hWnd;
    HDC m_hDC;
};
