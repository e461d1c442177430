// ProgramRun: the program under test, started as a real process under Wine and ended by the
// fixture that started it, whatever the test did.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "TestPaths.h"

class ProgramRun {
public:
    // Starts the executable with the arguments; its working folder is the executable's folder.
    explicit ProgramRun(const std::wstring& arguments = L"", const std::wstring& executable = testpaths::Program());
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    bool Started() const { return m_process.hProcess != nullptr; }
    DWORD ProcessId() const { return m_process.dwProcessId; }
    HANDLE Process() const { return m_process.hProcess; }

    // The program's visible top-level window with this caption once it waits for input, or null
    // when none has appeared within the timeout.
    HWND WaitForWindow(const std::wstring& caption, DWORD timeoutMs = 20000) const;
    HWND WaitForMainWindow(DWORD timeoutMs = 20000) const { return WaitForWindow(L"Uninstall Pellimor", timeoutMs); }
    // The program's visible top-level window with this caption right now, or null.
    HWND FindWindow(const std::wstring& caption) const;
    // The program's top-level windows right now, visible or not, topmost first.
    std::vector<HWND> TopLevelWindows() const;

    // The exit code, or nothing while the program still runs after the timeout.
    std::optional<DWORD> WaitForExit(DWORD timeoutMs = 20000) const;
    bool IsRunning() const { return !WaitForExit(0).has_value(); }

private:
    PROCESS_INFORMATION m_process {};
};

// The text of a window, read from outside its process.
std::wstring WindowText(HWND hWnd);
