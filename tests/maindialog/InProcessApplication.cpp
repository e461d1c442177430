// The program's own application object, theApp, linked into this test program, given what the
// framework's entry gives it before InitInstance: the module, its resources and the names derived
// from the executable.
#include "InProcessApplication.h"

#include <gtest/gtest.h>

#include "UninstallPellimor.h"

namespace {

class EntryState : public testing::Environment {
public:
    void SetUp() override
    {
        theApp.m_hInstance = GetModuleHandleW(nullptr);
        AfxSetResourceHandle(theApp.m_hInstance);
        theApp.SetCurrentHandles();
    }
};

const auto* const entryState = testing::AddGlobalTestEnvironment(new EntryState);

} // namespace

void DiscardQuitMessage()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
        ;
}
