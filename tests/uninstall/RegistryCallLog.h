// RegistryCallLog: the registry calls that this program's own code makes on one thread, seen by
// putting recorders in place of RegOpenKeyExW, RegQueryValueExW and RegCloseKey in the program's
// import table; each recorder calls the real function. The table is put back with the object.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "ImportHook.h"

struct RegistryOpen {
    HKEY root;
    std::wstring keyPath;
    DWORD options;
    REGSAM access;
    LONG result;
    HKEY key;
};

struct RegistryQuery {
    HKEY key;
    std::wstring valueName;
    bool typeAskedFor;
};

class RegistryCallLog {
public:
    // Records the calls made on this thread from now on.
    explicit RegistryCallLog(DWORD threadId);
    ~RegistryCallLog();
    RegistryCallLog(const RegistryCallLog&) = delete;
    RegistryCallLog& operator=(const RegistryCallLog&) = delete;

    // False when the import table did not name all three functions.
    bool Hooked() const;
    std::vector<RegistryOpen> Opens() const;
    std::vector<RegistryQuery> Queries() const;
    std::vector<HKEY> Closes() const;

private:
    std::vector<std::unique_ptr<ScopedImportHook>> m_hooks;
};
