// A copy of the program in a scratch folder of its own, as UninstallPellimor.exe, with a language
// resource library beside it when a test asks for one; the folder goes again with the object.
#pragma once

#include <set>
#include <string>

// The three-letter abbreviation of the first locale that the program tries for its language
// library (the user's UI language), found as the program finds it; "" when it has none.
std::wstring FirstLanguageAbbreviation();

class ScratchInstall {
public:
    explicit ScratchInstall(const std::wstring& name);
    // The program must have ended by now: its files cannot go while it runs.
    ~ScratchInstall();
    ScratchInstall(const ScratchInstall&) = delete;
    ScratchInstall& operator=(const ScratchInstall&) = delete;

    bool Ready() const { return m_ready; }
    const std::wstring& Executable() const { return m_executable; }
    // Copies the library beside the program under the name that the program looks for first;
    // false when it cannot.
    bool AddLanguageLibrary(const std::wstring& libraryPath);
    // Copies the library beside the program under this file name; false when it cannot.
    bool AddLanguageLibrary(const std::wstring& libraryPath, const std::wstring& fileName);
    // The names of the files in the folder.
    std::set<std::wstring> Files() const;

private:
    std::wstring m_folder;
    std::wstring m_executable;
    bool m_ready = false;
};
