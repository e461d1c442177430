// Where the tests find the program, the probe and a scratch folder, as Windows paths.
#pragma once

#include <string>

namespace testpaths {

// The x86_64 build of the program under test.
std::wstring Program();
// The probe library that the tests load into the program.
std::wstring Probe();
// A Unix path of the build as Wine sees it (Z: maps the Unix root).
std::wstring FromUnix(const std::string& unixPath);
// A new empty folder under the prefix's temporary folder, removed by nobody: the prefix is fresh.
std::wstring NewScratchFolder(const std::wstring& name);

} // namespace testpaths
