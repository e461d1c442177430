// FailingAllocator: CString's allocator for the time of a test, counting the allocations of one
// thread and failing the one asked for, so that memory runs out at a chosen step.
#pragma once

#include <windows.h>

class FailingAllocator {
public:
    FailingAllocator();
    // Puts the heap back behind every string.
    ~FailingAllocator();
    FailingAllocator(const FailingAllocator&) = delete;
    FailingAllocator& operator=(const FailingAllocator&) = delete;

    // Counts the thread's allocations from now on and fails the n-th one (from 1); every other
    // one, before and after, succeeds. With 0, none fails.
    void FailOnThread(DWORD threadId, int nFailing);
    // The thread's allocations, failed or not, since FailOnThread.
    int Attempts() const;
    bool HasFailed() const;
};
