// Copying the program and a language library into a scratch folder, and removing them again.
#include "ScratchInstall.h"

#include <windows.h>

#include "TestPaths.h"

std::wstring FirstLanguageAbbreviation()
{
    // The UI language id becomes a locale id with default sorting, and ConvertDefaultLocale maps a
    // neutral or default id to a specific locale.
    LCID locale = ConvertDefaultLocale(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT));
    wchar_t abbreviation[16] = L"";
    // GetLocaleInfoW returns 0 on failure, so the empty result then stands for no abbreviation.
    if (GetLocaleInfoW(locale, LOCALE_SABBREVLANGNAME, abbreviation, 16) == 0)
        return std::wstring();
    return abbreviation;
}

ScratchInstall::ScratchInstall(const std::wstring& name)
    : m_folder(testpaths::NewScratchFolder(name))
    , m_executable(m_folder + L"\\UninstallPellimor.exe")
{
    // TRUE makes the copy fail rather than overwrite. The folder's creation is not checked, so a
    // failure there also shows up as Ready() being false.
    m_ready = CopyFileW(testpaths::Program().c_str(), m_executable.c_str(), TRUE) != FALSE;
}

ScratchInstall::~ScratchInstall()
{
    // Only the entries that Files lists are deleted, and RemoveDirectoryW succeeds only once the
    // folder is empty.
    for (const std::wstring& file : Files())
        DeleteFileW((m_folder + L"\\" + file).c_str());
    RemoveDirectoryW(m_folder.c_str());
}

bool ScratchInstall::AddLanguageLibrary(const std::wstring& libraryPath)
{
    std::wstring abbreviation = FirstLanguageAbbreviation();
    if (abbreviation.empty())
        return false;
    // For example, an abbreviation of "ENU" gives "UninstallPellimorENU.dll".
    return AddLanguageLibrary(libraryPath, L"UninstallPellimor" + abbreviation + L".dll");
}

bool ScratchInstall::AddLanguageLibrary(const std::wstring& libraryPath, const std::wstring& fileName)
{
    return CopyFileW(libraryPath.c_str(), (m_folder + L"\\" + fileName).c_str(), TRUE) != FALSE;
}

std::set<std::wstring> ScratchInstall::Files() const
{
    std::set<std::wstring> files;
    WIN32_FIND_DATAW found;
    // "*" also matches "." and "..", which are skipped below; a folder that cannot be searched
    // gives an empty set.
    HANDLE hFind = FindFirstFileW((m_folder + L"\\*").c_str(), &found);
    if (hFind == INVALID_HANDLE_VALUE)
        return files;
    do {
        std::wstring name = found.cFileName;
        if (name != L"." && name != L"..")
            files.insert(name);
    } while (FindNextFileW(hFind, &found));
    FindClose(hFind);
    return files;
}
