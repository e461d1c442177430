// How many registry key handles this process holds open, read from the system's handle table
// (NtQuerySystemInformation), which Wine keeps for real; GetProcessHandleCount answers 0 there.
#pragma once

#include <cstddef>
#include <optional>

// The number of open key handles of this process, or nothing when the table cannot be read.
std::optional<size_t> OpenKeyHandleCount();
