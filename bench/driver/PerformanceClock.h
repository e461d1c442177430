// The clock of every measurement: QueryPerformanceCounter, which all processes of the system share.
#pragma once

#include <windows.h>

inline LONGLONG PerformanceNow()
{
    LARGE_INTEGER now;
    ::QueryPerformanceCounter(&now);
    return now.QuadPart;
}

inline double MillisecondsBetween(LONGLONG from, LONGLONG to)
{
    LARGE_INTEGER frequency;
    ::QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to - from) * 1000.0 / static_cast<double>(frequency.QuadPart);
}
