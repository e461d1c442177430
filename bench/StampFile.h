// Where the recording uninstaller notes its start: a file beside it, its own path with this suffix.
// The file holds one LARGE_INTEGER, the QueryPerformanceCounter value at the recorder's start.
#pragma once

constexpr wchar_t STAMP_SUFFIX[] = L".stamp";
