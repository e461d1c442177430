// ShellExecuteLog: the shell starts that this program's own code asks for on one thread, seen by
// putting a recorder in place of ShellExecuteW in the program's import table; the recorder passes
// each call on to the shell. The table is put back with the object.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "ImportHook.h"

struct ShellStart {
    HWND owner;
    std::optional<std::wstring> verb, file, parameters, directory; // nothing for a null pointer
    INT showCommand;
};

class ShellExecuteLog {
public:
    // Records the starts asked for on this thread from now on.
    explicit ShellExecuteLog(DWORD threadId);
    ~ShellExecuteLog();
    ShellExecuteLog(const ShellExecuteLog&) = delete;
    ShellExecuteLog& operator=(const ShellExecuteLog&) = delete;

    // False when the import table does not name ShellExecuteW.
    bool Hooked() const { return m_hook.Installed(); }
    std::vector<ShellStart> Starts() const;

private:
    ScopedImportHook m_hook;
};
