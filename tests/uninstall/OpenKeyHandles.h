// How many registry key handles this process holds open, read from the system's handle table
// (NtQuerySystemInformation), which Wine keeps for real; GetProcessHandleCount answers 0 there.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// The number of open key handles of this process, or nothing when the table cannot be read.
std::optional<size_t> OpenKeyHandleCount();
// How many of those name a key whose path ends in this name; where the shell and the message
// boxes keep keys of their own open, this counts only the keys a test is about.
std::optional<size_t> OpenKeyHandleCount(const std::wstring& keyName);
