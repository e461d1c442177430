// The search for a language resource library beside the executable: its name is the executable's
// path without the extension, a language's three-letter abbreviation, then ".dll".
#include "LanguageLibrary.h"

#include <cwchar>
#include <initializer_list>

namespace {

constexpr int MAX_LANG_DLL_NAME = 273;

// The locales to try, in order: the user's UI language and its primary language's default, the
// system's UI language and its primary language's default, then the system default locale.
int GetLocalesToTry(LCID (&locales)[5])
{
    LANGID userLanguage = ::GetUserDefaultUILanguage();
    LANGID systemLanguage = ::GetSystemDefaultUILanguage();
    int nCount = 0;
    for (LANGID language : { userLanguage, systemLanguage }) {
        locales[nCount++] = ::ConvertDefaultLocale(MAKELCID(language, SORT_DEFAULT));
        LANGID primary = MAKELANGID(PRIMARYLANGID(language), SUBLANG_NEUTRAL);
        locales[nCount++] = ::ConvertDefaultLocale(MAKELCID(primary, SORT_DEFAULT));
    }
    locales[nCount++] = LOCALE_SYSTEM_DEFAULT;
    return nCount;
}

HINSTANCE LoadLibraryForLocale(LPCWSTR pszPathWithoutExtension, LCID locale)
{
    wchar_t szAbbreviation[16];
    if (locale == LOCALE_SYSTEM_DEFAULT)
        wcscpy(szAbbreviation, L"LOC");
    else if (::GetLocaleInfoW(locale, LOCALE_SABBREVLANGNAME, szAbbreviation, 16) == 0)
        return nullptr;

    wchar_t szLangDLL[MAX_LANG_DLL_NAME + 1];
    int nLength = _snwprintf(szLangDLL, MAX_LANG_DLL_NAME + 1, L"%s%s.dll", pszPathWithoutExtension, szAbbreviation);
    if (nLength < 0 || nLength > MAX_LANG_DLL_NAME)
        return nullptr;
    return ::LoadLibraryExW(szLangDLL, nullptr, 0);
}

} // namespace

HINSTANCE AfxLoadLanguageLibrary(LPCWSTR pszPathWithoutExtension)
{
    LCID locales[5];
    int nLocales = GetLocalesToTry(locales);
    for (int i = 0; i < nLocales; ++i)
        if (HINSTANCE hLangDLL = LoadLibraryForLocale(pszPathWithoutExtension, locales[i]))
            return hLangDLL;
    return nullptr;
}
