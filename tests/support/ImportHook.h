// ScopedImportHook: while it lives, calls that this test program makes to one imported function
// go to a replacement instead; the program's own framework and dialog code is linked in, so its
// calls to Windows pass through the same import table.
#pragma once

#include <windows.h>

class ScopedImportHook {
public:
    // Replaces the entry of function in the import table of library; Installed() tells whether
    // the entry was found.
    ScopedImportHook(const char* library, const char* function, void* replacement);
    ~ScopedImportHook();
    ScopedImportHook(const ScopedImportHook&) = delete;
    ScopedImportHook& operator=(const ScopedImportHook&) = delete;

    bool Installed() const { return m_entry != nullptr; }
    // The function as it was before the hook, for the replacement to pass calls on to.
    void* Original() const { return m_original; }

private:
    void** m_entry = nullptr;
    void* m_original = nullptr;
};
