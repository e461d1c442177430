// The failing allocator's counters, shared with the thread whose allocations it counts.
#include "FailingAllocator.h"

#include <atomic>
#include <cstdlib>

#include "Afx.h"

namespace {

std::atomic<DWORD> countedThread { 0 };
std::atomic<int> failingAttempt { 0 };
std::atomic<int> attempts { 0 };

// CString frees its buffers with free(), so every buffer that succeeds comes from malloc().
void* AllocateOrFail(size_t nBytes)
{
    if (GetCurrentThreadId() == countedThread && ++attempts == failingAttempt)
        return nullptr;
    return std::malloc(nBytes);
}

} // namespace

FailingAllocator::FailingAllocator()
{
    FailOnThread(0, 0);
    CString::SetAllocator(&AllocateOrFail);
}

FailingAllocator::~FailingAllocator()
{
    CString::SetAllocator(nullptr);
    FailOnThread(0, 0);
}

void FailingAllocator::FailOnThread(DWORD threadId, int nFailing)
{
    countedThread = 0;
    attempts = 0;
    failingAttempt = nFailing;
    countedThread = threadId;
}

int FailingAllocator::Attempts() const
{
    return attempts;
}

bool FailingAllocator::HasFailed() const
{
    return failingAttempt != 0 && attempts >= failingAttempt;
}
