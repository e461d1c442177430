// What the benchmark checks on a built executable: its size, that it needs nothing but Windows'
// own libraries, and that its resources are inside it.
#pragma once

#include <string>
#include <vector>

// The size in bytes, or -1 when the file cannot be read.
long long FileSize(const std::wstring& path);
// The names of the libraries the executable imports from, read from its import table; empty
// when the file is no executable.
std::vector<std::string> ImportedLibraries(const std::wstring& path);
// True when every library is one that Windows itself provides.
bool AreAllWindowsLibraries(const std::vector<std::string>& libraries);
// True when the main dialog, the About box, the icon, the version block and the manifest are
// resources of the file itself.
bool HasProgramResources(const std::wstring& path);
