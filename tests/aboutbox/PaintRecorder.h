// PaintRecorder: what the dialog does on a paint, seen from outside its code. The paint cycle,
// the icon drawing, marking the window valid and message boxes are seen through the test
// program's import table; the icon background's erase message through a hook on the messages
// sent to the window. The same table lets it answer the icon metrics and the client rectangle.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ImportHook.h"

struct PaintCall {
    enum Kind { BeginPaint, EraseIconBackground, DrawIcon, EndPaint, ValidateWholeWindow, ValidatePart, MessageBox };
    Kind kind;
    HDC hdc;
    POINT at; // DrawIcon only
    HICON hIcon; // DrawIcon only
};

class PaintRecorder {
public:
    // Records the calls about this window until the recorder ends; one recorder at a time.
    explicit PaintRecorder(HWND hWnd);
    ~PaintRecorder();
    PaintRecorder(const PaintRecorder&) = delete;
    PaintRecorder& operator=(const PaintRecorder&) = delete;

    bool Installed() const;
    // From now on BeginPaint gives no device context, as when Windows has none to give.
    void RefuseDeviceContexts() { m_refuseDeviceContexts = true; }
    // From now on SM_CXICON and SM_CYICON give this size, and the window's client rectangle is
    // this one, whatever Windows would say.
    void AnswerSizes(SIZE icon, RECT client)
    {
        m_iconSize = icon;
        m_clientRect = client;
    }
    void Clear() { m_calls.clear(); }
    const std::vector<PaintCall>& Calls() const { return m_calls; }
    // The kinds of the calls so far, in order, as words: "BeginPaint DrawIcon EndPaint".
    std::string Sequence() const;

private:
    static HDC WINAPI OnBeginPaint(HWND hWnd, PAINTSTRUCT* pPaint);
    static BOOL WINAPI OnEndPaint(HWND hWnd, const PAINTSTRUCT* pPaint);
    static BOOL WINAPI OnDrawIcon(HDC hdc, int x, int y, HICON hIcon);
    static BOOL WINAPI OnValidateRect(HWND hWnd, const RECT* pRect);
    static int WINAPI OnMessageBox(HWND hWnd, LPCWSTR text, LPCWSTR caption, UINT type);
    static LRESULT CALLBACK OnSentMessage(int nCode, WPARAM wParam, LPARAM lParam);
    static int WINAPI OnGetSystemMetrics(int index);
    static BOOL WINAPI OnGetClientRect(HWND hWnd, RECT* pRect);

    HWND m_hWnd;
    bool m_refuseDeviceContexts = false;
    std::optional<SIZE> m_iconSize;
    std::optional<RECT> m_clientRect;
    std::vector<PaintCall> m_calls;
    std::unique_ptr<ScopedImportHook> m_beginPaint, m_endPaint, m_drawIcon, m_validateRect, m_messageBox;
    std::unique_ptr<ScopedImportHook> m_getSystemMetrics, m_getClientRect;
    HHOOK m_hSentMessageHook = nullptr;
};
