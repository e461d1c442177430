// The language resource library: a module beside the executable whose dialogs, strings and icon
// the program uses in place of its own.
#pragma once

#include <windows.h>

// Loads the first library named after the executable for one of the locales the user and the
// system prefer: the path without its extension, the language's three-letter abbreviation, then
// ".dll"; null when none loads.
HINSTANCE AfxLoadLanguageLibrary(LPCWSTR pszPathWithoutExtension);
