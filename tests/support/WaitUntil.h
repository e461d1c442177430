// WaitUntil: the harness's one bounded wait for a condition that another process or thread brings
// about.
#pragma once

#include <windows.h>

#include <functional>

// Asks the condition every pollMs until it holds or timeoutMs have passed, and once more at the
// end; returns whether it held.
bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs = 20000, DWORD pollMs = 10);
