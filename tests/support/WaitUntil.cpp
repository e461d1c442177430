// The bounded poll behind every wait of the harness.
#include "WaitUntil.h"

bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs, DWORD pollMs)
{
    DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start >= timeoutMs)
            return condition();
        Sleep(pollMs);
    }
    return true;
}
