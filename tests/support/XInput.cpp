// xdotool is a Unix program: Wine starts it, but hands back no handle to wait on, so each call
// leaves a marker file behind when it is done and the caller waits for that.
#include "XInput.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include <gtest/gtest.h>

#include "WaitUntil.h"

namespace xinput {

namespace {

    constexpr DWORD XDOTOOL_TIMEOUT_MS = 15000;

    // The X display tells test runs on one machine apart: each has its own, while the fresh Wine
    // prefixes of two runs may well give their test programs the same process ids.
    std::string DisplayNumber()
    {
        char display[64] = "";
        GetEnvironmentVariableA("DISPLAY", display, sizeof display);
        std::string number(display);
        number.erase(std::remove_if(number.begin(), number.end(),
                         [](char c) { return !std::isdigit(static_cast<unsigned char>(c)); }),
            number.end());
        return number;
    }

    std::string NewMarkerPath()
    {
        static unsigned counter = 0;
        return "/tmp/uninstallpellimor-xinput-" + DisplayNumber() + "-" + std::to_string(GetCurrentProcessId()) + "-"
            + std::to_string(++counter);
    }

    std::wstring Widen(const std::string& text)
    {
        return std::wstring(text.begin(), text.end());
    }

} // namespace

void Xdotool(const std::string& arguments)
{
    std::string marker = NewMarkerPath();
    std::wstring commandLine = L"/bin/sh -c \"xdotool " + Widen(arguments) + L"; touch " + Widen(marker) + L"\"";
    std::vector<wchar_t> buffer(commandLine.begin(), commandLine.end());
    buffer.push_back(L'\0');
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process {};
    ASSERT_TRUE(
        CreateProcessW(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        << "cannot start xdotool " << arguments;
    if (process.hThread != nullptr)
        CloseHandle(process.hThread);
    if (process.hProcess != nullptr)
        CloseHandle(process.hProcess);

    std::wstring markerWindowsPath = L"Z:";
    for (char c : marker)
        markerWindowsPath += c == '/' ? L'\\' : static_cast<wchar_t>(c);
    ASSERT_TRUE(WaitUntil(
        [&] { return GetFileAttributesW(markerWindowsPath.c_str()) != INVALID_FILE_ATTRIBUTES; }, XDOTOOL_TIMEOUT_MS))
        << "xdotool " << arguments << " did not finish";
    DeleteFileW(markerWindowsPath.c_str());
}

void PauseForAnyEffectOfTheInput()
{
    // Half a second: over three times the 150 ms within which Wine has always been seen to hand
    // an input on to the program and the program to act on it, even on a machine busy with other
    // test runs.
    Sleep(500);
}

void PressKeys(const std::string& keys)
{
    Xdotool("key --delay 80 " + keys);
}

void ClickAt(int x, int y)
{
    // No --sync: xdotool then waits for a movement that never comes when the pointer is already
    // there, as after an earlier click on the same spot. X keeps the move ahead of the click.
    Xdotool("mousemove " + std::to_string(x) + " " + std::to_string(y) + " sleep 0.1 click 1");
}

void ClickWindow(HWND hWnd)
{
    RECT rect;
    ASSERT_TRUE(GetWindowRect(hWnd, &rect));
    ClickAt((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

bool ClickNonClientPart(HWND hWnd, LRESULT hitCode)
{
    RECT rect;
    if (!GetWindowRect(hWnd, &rect))
        return false;
    auto hits = [hWnd, hitCode](int x, int y) {
        DWORD_PTR hit = HTNOWHERE;
        SendMessageTimeoutW(hWnd, WM_NCHITTEST, 0, MAKELPARAM(x, y), SMTO_BLOCK, 5000, &hit);
        return static_cast<LRESULT>(hit) == hitCode;
    };
    // The title bar's parts lie in the top rows: search those first, then click the part's middle.
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x) {
            if (!hits(x, y))
                continue;
            int right = x, bottom = y;
            while (right + 1 < rect.right && hits(right + 1, y))
                ++right;
            while (bottom + 1 < rect.bottom && hits(x, bottom + 1))
                ++bottom;
            ClickAt((x + right) / 2, (y + bottom) / 2);
            return true;
        }
    return false;
}

} // namespace xinput
